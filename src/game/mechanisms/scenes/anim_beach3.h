#pragma once

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// The beach scene, which plays when its switch turns on: knocks of wood, and birds that fly up. Frame 1 rests;
/// frame 2 holds the scene as its first child.
class AnimBeach3 : public PhysicsMovie {
public:
    /// The frames of the scene with a sound of their own.
    static constexpr int KNOCK = 5;
    static constexpr int TAP = 12;
    static constexpr int SECOND_KNOCK = 16;
    static constexpr int BIRDS_GONE = 116;

    using PhysicsMovie::PhysicsMovie;

    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;

private:
    SoundHandle soundBird;
};

}  // namespace kibbo
