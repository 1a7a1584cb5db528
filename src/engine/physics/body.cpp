/*
 * Keeps a body's velocity, spin, forces and sleep on our side, while position and angle live in
 * the Box2D body. lendMotion copies the kept motion into Box2D and takeMotionBack fetches the
 * result and clears the forces, so the two belong on either side of a step. In between, setters
 * change only the kept values, apart from waking, placing and the settings that go straight to
 * Box2D.
 */
#include "engine/physics/body.h"

#include "engine/physics/world_state.h"

namespace engine::physics {

// Box2D frees the body's fixtures and joints along with it, so the world must still exist here.
BodyState::~BodyState() {
    world->native.DestroyBody(native);
}

bool BodyState::isFrozen() const {
    return !world->box.contains(fromNative(native->GetPosition()));
}

bool BodyState::isJoinedTo(const BodyState& other) const {
    for (const b2JointEdge* edge = native->GetJointList(); edge; edge = edge->next)
        if (edge->other == other.native) return true;
    return false;
}

// Gathers the bodies linked to this one by joints, directly or through others. Static and frozen
// bodies are neither listed nor passed through, so two chains hanging from one static body stay
// separate. This body is listed whatever its state.
std::vector<BodyState*> BodyState::assembly() {
    std::vector<BodyState*> members{this};
    // The list grows during the loop, hence indices: push_back can invalidate iterators.
    for (size_t i = 0; i < members.size(); ++i) {
        for (b2JointEdge* edge = members[i]->native->GetJointList(); edge; edge = edge->next) {
            BodyState* other = &of(*edge->other);
            if (other->isStatic() || other->isFrozen()) continue;
            if (std::find(members.begin(), members.end(), other) == members.end()) members.push_back(other);
        }
    }
    return members;
}

void BodyState::stop() {
    velocity = force = {};
    spin = torque = 0;
}

void BodyState::lendMotion() {
    start = pose();
    // Each of these calls restarts Box2D's count towards sleep, so only changes are passed on.
    if (native->IsAwake() != isActive()) native->SetAwake(isActive());
    if (!isActive()) return;
    if (native->GetLinearVelocity() != toNative(velocity)) native->SetLinearVelocity(toNative(velocity));
    // Compared as floats, since a spin of 0.1 as a double never equals the float 0.1 and would be
    // passed on every time.
    if (native->GetAngularVelocity() != static_cast<float>(spin)) native->SetAngularVelocity(static_cast<float>(spin));
    native->ApplyForceToCenter(toNative(force), false);
    native->ApplyTorque(static_cast<float>(torque), false);
}

void BodyState::takeMotionBack() {
    force = {};
    torque = 0;
    placed = false;
    if (isFrozen()) return stop();
    // A static body, or one that slept right through, keeps the velocity set on it for later. One
    // that Box2D woke goes on and takes its new motion.
    if (isStatic() || (sleeping && !native->IsAwake())) return;
    velocity = fromNative(native->GetLinearVelocity());
    spin = native->GetAngularVelocity();
    sleeping = !native->IsAwake();
}

Body::Body(std::unique_ptr<BodyState> state) : state_(std::move(state)) {
    state_->self = this;
}

// Defined here because the header only declares BodyState, and unique_ptr needs the full type to
// delete it.
Body::~Body() = default;

Point Body::position() const {
    return fromNative(state_->native->GetPosition());
}

double Body::angle() const {
    return state_->native->GetAngle();
}

Point Body::worldCentre() const {
    return toWorld(fromNative(state_->mass.center));
}

Point Body::toWorld(Point local) const {
    return fromNative(state_->native->GetWorldPoint(toNative(local)));
}

void Body::setTransform(Point position, double angle) {
    const Pose pose{toNative(position), static_cast<float>(angle)};
    // The comparison is made after rounding to floats, so a move too small for them leaves the
    // body unmarked.
    if (!allUsable(position, angle) || pose == state_->pose()) return;
    state_->native->SetTransform(pose.position, pose.angle);
    state_->start = pose;
    state_->placed = true;
}

bool Body::isFrozen() const {
    return state_->isFrozen();
}

Point Body::linearVelocity() const {
    return state_->velocity;
}

void Body::setLinearVelocity(Point velocity) {
    if (usable(velocity)) state_->velocity = velocity;
}

double Body::angularVelocity() const {
    return state_->spin;
}

void Body::setAngularVelocity(double velocity) {
    if (usable(velocity)) state_->spin = velocity;
}

void Body::applyForce(Point force, Point at) {
    if (!allUsable(force, at)) return;
    wakeUp();
    state_->force = state_->force + force;
    // A force off the centre also turns the body: 10 N acting squarely at 2 m from it adds 20 Nm.
    // Several forces add up until they are cleared.
    state_->torque += cross(at - worldCentre(), force);
}

void Body::clearForce() {
    state_->force = {};
    state_->torque = 0;
}

void Body::applyImpulse(Point impulse, Point at) {
    if (!allUsable(impulse, at) || isStatic()) return;
    wakeUp();
    setLinearVelocity(state_->velocity + impulse / mass());
    if (state_->native->IsFixedRotation()) return;
    // Box2D gives the inertia about the body's origin, but an impulse turns it about its centre of
    // mass. With mass 2, inertia 20 and the centre 3 m from the origin, 20 - 2 * 9 leaves 2.
    const double inertia = state_->mass.I - mass() * state_->mass.center.LengthSquared();
    setAngularVelocity(state_->spin + cross(at - worldCentre(), impulse) / inertia);
}

bool Body::isSleeping() const {
    return state_->sleeping;
}

void Body::putToSleep() {
    // Only our flag changes here; lendMotion passes the sleep on to Box2D.
    state_->sleeping = true;
    state_->stop();
}

void Body::wakeUp() {
    state_->sleeping = false;
    state_->native->SetAwake(true);
}

void Body::setBullet(bool on) {
    state_->native->SetBullet(on);
}

void Body::setVehicle(bool on) {
    state_->vehicle = on;
}

bool Body::isVehicle() const {
    return state_->vehicle;
}

void Body::setLinearDamping(double damping) {
    if (usable(damping) && damping >= 0) state_->native->SetLinearDamping(static_cast<float>(damping));
}

void Body::setAngularDamping(double damping) {
    if (usable(damping) && damping >= 0) state_->native->SetAngularDamping(static_cast<float>(damping));
}

}  // namespace engine::physics
