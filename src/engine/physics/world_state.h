#pragma once

#include "engine/physics/pairs.h"
#include "engine/physics/state.h"

namespace engine::physics {

struct WorldState {
    /// What was destroyed stays here until a whole step has passed, and its last contacts have been reported.
    struct Remains {
        std::vector<std::unique_ptr<Body>> bodies;
        std::vector<std::unique_ptr<Shape>> shapes;
    };

    WorldState(Rect box, Point gravity);

    std::vector<ShapeState*> shapesInPlay() const;
    Joint* addJoint(const b2JointDef& def, Motor motor);
    void spreadWakefulness();
    void solve(float seconds, int iterations);

    Rect box;
    Pairs pairs;
    b2World native;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<std::unique_ptr<Joint>> joints;
    Remains remains;
    ContactListener listener;
    ContactFilter filter;
    int shapesMade = 0;
};

}  // namespace engine::physics
