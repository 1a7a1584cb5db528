/*
 * Passes the calls on a joint to its Box2D joint. The two bodies are found through the user data
 * of the native ones, so these must still exist. The motor is kept in JointState as doubles, so
 * reading it back gives 0.1 rather than the nearest float.
 */
#include "engine/physics/joint.h"

#include "engine/physics/state.h"

namespace engine::physics {

Joint::Joint(std::unique_ptr<JointState> state) : state_(std::move(state)) {}

Joint::~Joint() = default;

Body& Joint::first() const {
    return *BodyState::of(*state_->native->GetBodyA()).self;
}

Body& Joint::second() const {
    return *BodyState::of(*state_->native->GetBodyB()).self;
}

Motor Joint::motor() const {
    return state_->motor;
}

void Joint::setMotor(Motor motor) {
    // One bad value refuses the whole motor, its switch included; NaN fails the comparison in
    // usable.
    if (!allUsable(motor.speed, motor.maxForce) || motor.maxForce < 0) return;
    const Motor& old = state_->motor;
    // Setting the same motor again must not wake sleeping bodies.
    if (motor.enabled == old.enabled && motor.speed == old.speed && motor.maxForce == old.maxForce) return;
    state_->motor = motor;
    if (state_->native->GetType() == e_revoluteJoint) {
        auto& hinge = static_cast<b2RevoluteJoint&>(*state_->native);
        hinge.EnableMotor(motor.enabled);
        hinge.SetMotorSpeed(static_cast<float>(motor.speed));
        hinge.SetMaxMotorTorque(static_cast<float>(motor.maxForce));
    } else if (state_->native->GetType() == e_prismaticJoint) {
        auto& slide = static_cast<b2PrismaticJoint&>(*state_->native);
        slide.EnableMotor(motor.enabled);
        slide.SetMotorSpeed(static_cast<float>(motor.speed));
        slide.SetMaxMotorForce(static_cast<float>(motor.maxForce));
    }
    first().wakeUp();
    second().wakeUp();
}

void Joint::enableMotor(bool on) {
    setMotor({on, state_->motor.speed, state_->motor.maxForce});
}

}  // namespace engine::physics
