#pragma once

#include <memory>

#include "engine/core/geometry.h"

namespace engine::physics {

class Body;
struct JointState;

/// Drives the second body of a joint relative to the first.
struct Motor {
    bool enabled = false;
    double speed = 0;     ///< Radians or metres per second.
    double maxForce = 0;  ///< A torque on a revolute joint.
};

/// A tie between two bodies, which then do not collide with each other. The world owns it, and destroys it with
/// either body.
class Joint {
public:
    explicit Joint(std::unique_ptr<JointState> state);
    ~Joint();

    Body& first() const;
    Body& second() const;

    Motor motor() const;
    /// A change wakes both bodies. A distance joint has no motor to drive.
    void setMotor(Motor motor);
    void enableMotor(bool on);

private:
    friend struct JointState;
    std::unique_ptr<JointState> state_;
};

}  // namespace engine::physics
