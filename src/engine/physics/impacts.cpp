/*
 * Sets moved bodies back along the path of the last step to where they hit an obstacle. A pair
 * from the table gives the share of the path that stays free, and the body's whole assembly keeps
 * that share of its motion. BodyState::start must still hold the pose from before the step; it is
 * not changed here, so later pairs test only the shortened path.
 */
#include "engine/physics/impacts.h"

#include <box2d/b2_time_of_impact.h>

namespace engine::physics {
namespace {

b2Sweep sweepFrom(const Pose& start, const BodyState& body) {
    const b2Vec2 centre = body.native->GetLocalCenter();
    return {centre, b2Mul(start.transform(), centre), body.native->GetWorldCenter(), start.angle, body.pose().angle, 0};
}

/// The share of its motion after which one shape of the pair hits the other where that stands now; 1 for never.
float timeOfImpact(const Pair& pair, size_t movingSide) {
    const ShapeState &moving = *pair.shapes[movingSide], &obstacle = *pair.shapes[1 - movingSide];
    b2TOIInput input;
    input.sweepA = sweepFrom(moving.body->start, *moving.body);
    input.sweepB = sweepFrom(obstacle.body->pose(), *obstacle.body);
    input.tMax = 1;
    float earliest = 1;
    for (size_t i = 0; i < moving.pieces.size(); ++i) {
        for (size_t j = 0; j < obstacle.pieces.size(); ++j) {
            // Two pieces that touched when the step began are left to the solver. Touches store
            // their indices older shape first, hence the swap.
            if (pair.touchOf(movingSide == 0 ? std::array{i, j} : std::array{j, i})) continue;
            input.proxyA.Set(moving.pieces[i]->GetShape(), 0);
            input.proxyB.Set(obstacle.pieces[j]->GetShape(), 0);
            b2TOIOutput output;
            b2TimeOfImpact(&output, &input);
            // A hit at share 0 would take back the whole motion and pin the body to its start.
            if (output.state == b2TOIOutput::e_touching && output.t > 0) earliest = std::min(earliest, output.t);
        }
    }
    return earliest;
}

void rewind(BodyState& body, float share) {
    if (body.start == body.pose()) return;
    const b2Sweep sweep = sweepFrom(body.start, body);
    b2Transform transform;
    sweep.GetTransform(&transform, share);
    // The angle is interpolated directly, since b2Transform keeps only sine and cosine and would
    // lose full turns. From 0 to 8 radians, a share of 0.25 gives 2.
    body.native->SetTransform(transform.p, sweep.a0 + share * (sweep.a - sweep.a0));
}

void stopAtImpactsWith(const Pairs& pairs, bool staticObstacles) {
    for (const auto& [key, pair] : pairs.all()) {
        if (!pair.collides) continue;
        for (size_t side : {0, 1}) {
            BodyState& body = *pair.shapes[side]->body;
            if (body.start == body.pose() || pair.shapes[1 - side]->body->isStatic() != staticObstacles) continue;
            if (!staticObstacles && !body.native->IsBullet()) continue;
            const float share = timeOfImpact(pair, side);
            if (share == 1) continue;
            for (BodyState* member : body.assembly()) rewind(*member, share);
        }
    }
}

}  // namespace

void stopAtImpacts(const Pairs& pairs) {
    // Bullets come second, so that they meet the other bodies where those have ended up.
    stopAtImpactsWith(pairs, true);
    stopAtImpactsWith(pairs, false);
}

}  // namespace engine::physics
