#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// The octopus of the cove, which rises with an earthquake when a level script starts it, and strikes the rocks
/// twice. Its clip rests on frame 1 and plays from frame 2.
class Octopus : public PhysicsMovie {
public:
    /// The frames of its clip at which it hits the rocks.
    static constexpr int IMPACTS[] = {27, 45};

    using PhysicsMovie::PhysicsMovie;

    void begin();
};

}  // namespace kibbo
