#pragma once

#include "game/frame/sound_fabric.h"
#include "game/mechanisms/morphs/physics_morph.h"

namespace kibbo {

/// The rock that bars the way across the gorge. Its change is the whole scene in which the bear wakes, eats, walks
/// over and shoves it into the river.
class RockMorphOsmir7 : public PhysicsMorph {
public:
    explicit RockMorphOsmir7(std::string_view tag);

protected:
    void setEventListeners(bool on) override;
    void showMorphing() override;

private:
    void armScripts(bool on);
    void clearTheWay();
    void playSteps(bool on);

    Ref<MovieClip> bear_waking_mc;
    SoundHandle steps_;
};

}  // namespace kibbo
