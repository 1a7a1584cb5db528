#pragma once

#include "game/frame/sound_fabric.h"
#include "game/mechanisms/exits/exit.h"

namespace kibbo {

/// An unseen exit on the mountain. When all heroes stand in it, the island ("mountain_island" with its id) breaks
/// off and falls, the bird ("rock_bird" with its id) flies up, the screen shakes and the level ends without a pose.
class BadAreaT7 : public Exit {
public:
    /// The frame of the bird's `in_mc` at which it has settled.
    static constexpr int BIRD_SETTLES = 40;

    explicit BadAreaT7(std::string_view tag) : Exit(tag) { hideInReality(); }

    bool canUseIt() const override { return true; }
    void createMyObject() override;

protected:
    void kibbo1Done(CharacterHero* /*hero*/) override {}
    void vividiDone(WorkZone* level) override;

private:
    void birdCalls(double x);
    /// Unless it is still arriving: then it goes as soon as it has settled.
    void flyOff();

    PhysicsMovie* bird_ = nullptr;
    Ref<MovieClip> birdIn_;
    SoundHandle birdLoop_;
};

}  // namespace kibbo
