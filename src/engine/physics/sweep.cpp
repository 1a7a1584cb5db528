/*
 * Carries a group of bodies along a straight line in thought and finds where it first meets
 * another shape. The sweep flattens the group into convex pieces, each with its starting transform
 * and a box around its whole way, and holds them against the pieces of the other shapes in play.
 * The tests run from cheap to dear: filters, boxes, overlap at the start, then a Box2D shape cast.
 * The best hit so far is kept, and the caller's filter is asked only about a candidate that would
 * replace it.
 */
#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/physics/world_state.h"

namespace engine::physics {
namespace {

// A shared nonzero group overrides the masks: two shapes in group 2 meet, two in group -2 do not.
// Otherwise both masks must accept the other's category, so one refusal is enough.
bool bitsMeet(Filter a, Filter b) {
    if (a.group != 0 && a.group == b.group) return a.group > 0;
    return (a.mask & b.category) != 0 && (b.mask & a.category) != 0;
}

bool isMoving(const BodyState& body, const std::vector<const BodyState*>& moving) {
    return std::any_of(moving.begin(), moving.end(),
                       [&body](const BodyState* member) { return member == &body || member->isJoinedTo(body); });
}

/// One convex piece of a moving shape where the sweep begins.
struct Mover {
    ShapeState* shape;
    const b2Shape* piece;
    b2Transform start;
    b2AABB swept;
};

/// Where a moving piece that already overlaps a shape touches it: the middle of the two pieces' cores.
Point touchingPoint(const b2Shape& shape, const b2Transform& at, const Mover& mover) {
    b2DistanceInput input;
    input.proxyA.Set(&shape, 0);
    input.proxyB.Set(mover.piece, 0);
    input.transformA = at;
    input.transformB = mover.start;
    // Without radii the distance runs between the cores, so the result lies between them even
    // where only the rounded rims overlap. Circles centred at x = 0 and x = 1 give x = 0.5.
    input.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads the cache as its first guess; a count of 0 makes it start afresh instead of
    // from uninitialised memory.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return fromNative(0.5f * (output.pointA + output.pointB));
}

}  // namespace

std::optional<SweepHit> World::sweep(const std::vector<const Body*>& bodies, Point from, Point to,
                                     const SweepFilter& filter, bool placed) const {
    if (bodies.empty() || !allUsable(from, to)) return std::nullopt;
    std::vector<const BodyState*> moving;
    for (const Body* body : bodies) moving.push_back(&BodyState::of(*body));
    // One shift serves the whole group, so the bodies keep their arrangement. With the first body
    // at (2, 0) and `from` at (5, 0), all start 3 metres further along x.
    const b2Vec2 shift = toNative(from) - moving.front()->native->GetPosition();
    const b2Vec2 way = toNative(to - from);

    std::vector<Mover> movers;
    for (const BodyState* body : moving) {
        b2Transform start = body->pose().transform();
        start.p += shift;
        b2Transform end = start;
        end.p += way;
        for (const auto& shape : body->shapes) {
            for (const b2Fixture* piece : ShapeState::of(*shape).pieces) {
                b2AABB swept, there;
                piece->GetShape()->ComputeAABB(&swept, start, 0);
                piece->GetShape()->ComputeAABB(&there, end, 0);
                // The pieces do not turn on the way, so the union of the boxes at both ends covers
                // all that lies between.
                swept.Combine(there);
                movers.push_back({&ShapeState::of(*shape), piece->GetShape(), start, swept});
            }
        }
    }

    std::optional<SweepHit> first;
    for (ShapeState* other : state_->shapesInPlay()) {
        if (other->removed() || isMoving(*other->body, moving)) continue;
        const b2Transform at = other->body->pose().transform();
        for (const Mover& mover : movers) {
            if (!bitsMeet(mover.shape->filter, other->filter)) continue;
            for (const b2Fixture* piece : other->pieces) {
                b2AABB bounds;
                piece->GetShape()->ComputeAABB(&bounds, at, 0);
                if (!b2TestOverlap(bounds, mover.swept)) continue;
                if (b2TestOverlap(piece->GetShape(), 0, mover.piece, 0, at, mover.start)) {
                    // Nothing can come before fraction 0, so once such a hit is kept the filter is
                    // not asked about further overlaps.
                    if (!placed || (first && first->fraction == 0)) continue;
                    if (filter && !filter(*mover.shape->self, *other->self)) continue;
                    first = SweepHit{mover.shape->self, other->self, 0, touchingPoint(*piece->GetShape(), at, mover)};
                    continue;
                }
                b2ShapeCastInput input;
                input.proxyA.Set(piece->GetShape(), 0);
                input.proxyB.Set(mover.piece, 0);
                input.transformA = at;
                input.transformB = mover.start;
                input.translationB = way;
                b2ShapeCastOutput output;
                if (!b2ShapeCast(&output, &input)) continue;
                // Of equal fractions the one found first stays: after a hit at 0.4, another at 0.4
                // is dropped and one at 0.25 replaces it.
                if (first && output.lambda >= first->fraction) continue;
                if (filter && !filter(*mover.shape->self, *other->self)) continue;
                first = SweepHit{mover.shape->self, other->self, output.lambda, fromNative(output.point)};
            }
        }
    }
    return first;
}

}  // namespace engine::physics
