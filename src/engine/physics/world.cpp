/*
 * Makes and destroys the bodies and joints of a world, keeping a public object and its Box2D
 * counterpart together. Creation refuses or replaces unusable numbers before they reach Box2D,
 * then hands the finished object to the lists in WorldState, which own it. Destruction runs the
 * other way: a body loses its joints, then its shapes, and is parked in the remains rather than
 * freed.
 */
#include "engine/physics/world.h"

#include "engine/physics/world_state.h"

namespace engine::physics {
namespace {

/// Metres. A rod shorter than this swings right round within a step and makes its bodies rattle, so it becomes a pin.
constexpr double SHORTEST_ROD = 0.03;

b2Body* nativeOf(const Body& body) {
    return BodyState::of(body).native;
}

}  // namespace

// Unusable gravity becomes none. Box2D keeps bare pointers to `pairs`, so that member must stay
// declared before `native`: it is then built earlier and destroyed later.
WorldState::WorldState(Rect box, Point gravity) : box(box), native(toNative(usable(gravity) ? gravity : Point{})) {
    native.SetContinuousPhysics(false);
    native.SetContactFilter(&pairs);
    native.SetContactListener(&pairs);
}

Joint* WorldState::addJoint(const b2JointDef& def, Motor motor) {
    // Box2D does not allow a joint between a body and itself, so this must come before
    // CreateJoint.
    if (def.bodyA == def.bodyB) return nullptr;
    auto state = std::make_unique<JointState>();
    state->native = native.CreateJoint(&def);
    Joint* joint = joints.emplace_back(std::make_unique<Joint>(std::move(state))).get();
    joint->setMotor(motor);
    return joint;
}

World::World(Rect box, Point gravity) : state_(std::make_unique<WorldState>(box, gravity)) {}

World::~World() = default;

void World::setContactListener(ContactListener listener) {
    state_->listener = std::move(listener);
}

void World::setContactFilter(ContactFilter filter) {
    state_->filter = std::move(filter);
}

Body* World::createBody(const BodyDef& def) {
    auto state = std::make_unique<BodyState>();
    b2BodyDef nativeDef;
    nativeDef.fixedRotation = def.fixedRotation;
    // Leads from the Box2D body back to its state. The state lives on the heap, so the address
    // stays good when its owning pointer is moved into the Body below.
    nativeDef.userData.pointer = reinterpret_cast<uintptr_t>(state.get());
    if (usable(def.position)) nativeDef.position = toNative(def.position);
    if (usable(def.angle)) nativeDef.angle = static_cast<float>(def.angle);
    state->world = state_.get();
    state->native = state_->native.CreateBody(&nativeDef);
    state->start = state->pose();

    Body* body = state_->bodies.emplace_back(std::make_unique<Body>(std::move(state))).get();
    body->userData = def.userData;
    body->setLinearDamping(def.linearDamping);
    body->setAngularDamping(def.angularDamping);
    return body;
}

void World::destroyBody(Body* body) {
    // A body that is not in the list yields null, and the call ends before the body is touched.
    auto destroyed = extract(state_->bodies, body);
    if (!destroyed) return;
    // Counts down because destroyJoint takes the entry out of this list: when joint 1 of 0, 1 and
    // 2 goes, only the place of joint 2 changes, and that one has been seen. The test before the
    // decrement also copes with an empty list.
    for (size_t i = state_->joints.size(); i-- > 0;) {
        Joint* joint = state_->joints[i].get();
        if (&joint->first() == body || &joint->second() == body) destroyJoint(joint);
    }
    for (Shape* shape : body->shapes()) body->removeShape(shape);
    // Disabling takes the body out of the simulation, while the object itself must live on for the
    // removals still to be reported.
    nativeOf(*body)->SetEnabled(false);
    state_->remains.bodies.push_back(std::move(destroyed));
}

std::vector<Body*> World::bodies() const {
    std::vector<Body*> list;
    for (const auto& body : state_->bodies) list.push_back(body.get());
    return list;
}

Joint* World::createRevoluteJoint(Body& first, Body& second, Point anchor, Motor motor) {
    if (!usable(anchor)) return nullptr;
    b2RevoluteJointDef def;
    def.Initialize(nativeOf(first), nativeOf(second), toNative(anchor));
    return state_->addJoint(def, motor);
}

Joint* World::createPrismaticJoint(Body& first, Body& second, Point anchor, Point axis, Motor motor) {
    // An axis of (3, 4) becomes (0.6, 0.8). One of length zero ends in 0 / 0, which is not finite,
    // so the check below refuses it too.
    const Point direction = axis / axis.length();
    if (!allUsable(anchor, direction)) return nullptr;
    b2PrismaticJointDef def;
    def.Initialize(nativeOf(first), nativeOf(second), toNative(anchor), toNative(direction));
    return state_->addJoint(def, motor);
}

Joint* World::createDistanceJoint(Body& first, Body& second, Point firstAnchor, Point secondAnchor) {
    if (!allUsable(firstAnchor, secondAnchor)) return nullptr;
    // Anchors 0.02 m apart become a pin at the first anchor, and the second is ignored; at 0.03 m
    // they still get a rod.
    if ((secondAnchor - firstAnchor).length() < SHORTEST_ROD) return createRevoluteJoint(first, second, firstAnchor);
    b2DistanceJointDef def;
    def.Initialize(nativeOf(first), nativeOf(second), toNative(firstAnchor), toNative(secondAnchor));
    return state_->addJoint(def, {});
}

void World::destroyJoint(Joint* joint) {
    // Holds the joint until the function ends, so it can still be used for waking its bodies and
    // finding its Box2D joint.
    const auto destroyed = extract(state_->joints, joint);
    if (!destroyed) return;
    joint->first().wakeUp();
    joint->second().wakeUp();
    state_->native.DestroyJoint(JointState::of(*joint).native);
}

}  // namespace engine::physics
