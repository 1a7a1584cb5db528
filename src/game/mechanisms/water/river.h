#pragma once

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// A river that a stone dams: the stone that falls into its `hit_mc` stops the flow, and the river's partner (the
/// first other element with its id, the deadly water below) goes. Frame 1 flows, frame 2 is dammed.
class River : public PhysicsMovie {
public:
    static constexpr int DAMMED = 2;

    explicit River(std::string_view tag);

    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

    bool isAlive = true;  ///< until it is dammed
    Ref<DisplayObject> hit_mc;

protected:
    void setEventListeners(bool on) override;

private:
    void dam(PhysicsMovie& stone);

    SoundHandle stream_;
    bool hasSplashed_ = false;
};

}  // namespace kibbo
