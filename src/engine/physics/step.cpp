// One step of the world. docs/physics.md says why it runs in this order.

#include <utility>

#include "engine/physics/impacts.h"
#include "engine/physics/world_state.h"

namespace engine::physics {
namespace {

/// A contact carries a body when its normal is within about 45 degrees of straight up.
constexpr double CARRYING_COSINE = 0.7;

/// With fewer, a jointed body does not come to rest when it lands: it hops off its ground again.
constexpr int MIN_VELOCITY_ITERATIONS = 10;

/// A sleeper has no velocity, so a heavier support that is going down would leave it hanging for a moment. A vehicle
/// would also strike it from below, or drive away from under it.
void followSupport(BodyState& rider, const BodyState& support, Point normalToSupport, Point down) {
    if (dot(normalToSupport, down) < CARRYING_COSINE) return;
    if (support.vehicle) {
        for (BodyState* member : rider.assembly()) member->velocity = support.velocity;
        return;
    }
    const double descent = dot(support.velocity, down);
    if (descent <= 0 || support.mass.mass <= rider.mass.mass) return;
    for (BodyState* member : rider.assembly())
        member->velocity = member->velocity + down * std::max(0.0, descent - dot(member->velocity, down));
}

bool canBeWoken(const BodyState& body) {
    return body.sleeping && !body.isStatic() && !body.isFrozen();
}

bool wakeAcross(const Pair& pair, Point down) {
    for (size_t side : {0, 1}) {
        BodyState &sleeper = *pair.shapes[side]->body, &other = *pair.shapes[1 - side]->body;
        if (!canBeWoken(sleeper) || !other.isActive() || !pair.touching()) continue;
        followSupport(sleeper, other, fromNative(pair.touches.front().world.normal) * (side == 0 ? 1 : -1), down);
        sleeper.self->wakeUp();
        return true;
    }
    return false;
}

bool wakeAcross(const Joint& joint) {
    const std::array ends{&BodyState::of(joint.first()), &BodyState::of(joint.second())};
    for (size_t side : {0, 1}) {
        BodyState &sleeper = *ends[side], &other = *ends[1 - side];
        if (!canBeWoken(sleeper) || !(other.isActive() || (other.placed && !sleeper.placed))) continue;
        sleeper.self->wakeUp();
        return true;
    }
    return false;
}

}  // namespace

std::vector<ShapeState*> WorldState::shapesInPlay() const {
    std::vector<ShapeState*> shapes;
    for (const auto& body : bodies) {
        if (body->isFrozen()) continue;
        for (const auto& shape : BodyState::of(*body).shapes) shapes.push_back(&ShapeState::of(*shape));
    }
    return shapes;
}

void WorldState::spreadWakefulness() {
    b2Vec2 down = native.GetGravity();
    down.Normalize();
    for (bool spreading = true; spreading;) {
        spreading = false;
        for (const auto& [key, pair] : pairs.all()) spreading |= wakeAcross(pair, fromNative(down));
        for (const auto& joint : joints) spreading |= wakeAcross(*joint);
    }
}

void WorldState::solve(float seconds, int iterations) {
    for (const auto& body : bodies) BodyState::of(*body).native->SetEnabled(!body->isFrozen());
    // Left to itself Box2D makes the contacts of a refiltered or retyped body a step late, and wakes sleepers when it
    // drops old ones. So its contacts catch up first, and then it is told who is awake.
    auto& contacts = const_cast<b2ContactManager&>(native.GetContactManager());
    contacts.FindNewContacts();
    contacts.Collide();
    for (const auto& body : bodies) BodyState::of(*body).lendMotion();
    native.Step(seconds, std::max(iterations, MIN_VELOCITY_ITERATIONS), iterations);
    for (const auto& body : bodies) BodyState::of(*body).takeMotionBack();
}

void World::step(double seconds, int iterations) {
    if (!usable(seconds) || seconds <= 0) return;
    WorldState& world = *state_;
    const WorldState::Remains reportedForTheLastTime = std::exchange(world.remains, {});

    world.pairs.refresh(world.shapesInPlay(), world.filter);
    for (const ContactPoint& point : world.pairs.takeReports())
        if (world.listener) world.listener(point);

    world.pairs.refresh(world.shapesInPlay(), world.filter);
    world.spreadWakefulness();
    world.solve(static_cast<float>(seconds), iterations);

    world.pairs.discover(world.shapesInPlay(), world.filter);
    stopAtImpacts(world.pairs);
}

}  // namespace engine::physics
