/*
 * Works out how the pieces of two shapes touch, and which touches with static polygons are mere
 * seams in the ground. findTouches fills one pair at a time; markSeams then needs the touches of
 * the whole table, because the touch that hides a seam may belong to another pair. Its judgement
 * rests on footings, which view a touch from the side of the ground.
 */
#include "engine/physics/touches.h"

namespace engine::physics {
namespace {

constexpr float SAME_DIRECTION = 0.99999f;  ///< The cosine of a quarter of a degree.
constexpr float FLUSH = 0.01f;              ///< Metres by which two surfaces may differ and still be one.

const b2PolygonShape* asPolygon(const b2Fixture& piece) {
    return piece.GetType() == b2Shape::e_polygon ? static_cast<const b2PolygonShape*>(piece.GetShape()) : nullptr;
}

// The cast is unchecked: a piece that is not a polygon is taken to be a circle.
const b2CircleShape* asCircle(const b2Fixture& piece) {
    return static_cast<const b2CircleShape*>(piece.GetShape());
}

// Box2D collides a polygon with a circle only in that order, so a circle that comes first is
// swapped, at most once. The world normal is then turned back to point from the caller's first
// piece to its second.
void collide(const b2Fixture& a, const b2Fixture& b, Touch& touch) {
    if (!asPolygon(a) && asPolygon(b)) {
        collide(b, a, touch);
        touch.world.normal = -touch.world.normal;
        return;
    }
    const b2Transform &atA = a.GetBody()->GetTransform(), &atB = b.GetBody()->GetTransform();
    if (asPolygon(b))
        b2CollidePolygons(&touch.manifold, asPolygon(a), atA, asPolygon(b), atB);
    else if (asPolygon(a))
        b2CollidePolygonAndCircle(&touch.manifold, asPolygon(a), atA, asCircle(b), atB);
    else
        b2CollideCircles(&touch.manifold, asCircle(a), atA, asCircle(b), atB);
    touch.world.Initialize(&touch.manifold, atA, a.GetShape()->m_radius, atB, b.GetShape()->m_radius);
}

/// A touch between any piece and a static polygon.
struct Footing {
    Touch* touch;
    const b2Fixture* rider;
    const b2Fixture* ground;
    b2Vec2 normal;  ///< Out of the ground.

    /// How far the ground reaches in a direction.
    float reach(b2Vec2 direction) const {
        const b2PolygonShape& polygon = *asPolygon(*ground);
        float most = -b2_maxFloat;
        for (int i = 0; i < polygon.m_count; ++i)
            most = std::max(most, b2Dot(direction, ground->GetBody()->GetWorldPoint(polygon.m_vertices[i])));
        return most;
    }

    bool onFace() const {
        const b2PolygonShape& polygon = *asPolygon(*ground);
        // Box2D keeps face normals in the body's own frame, so the touch normal is brought there
        // for comparison.
        const b2Vec2 local = ground->GetBody()->GetLocalVector(normal);
        return std::any_of(polygon.m_normals, polygon.m_normals + polygon.m_count,
                           [local](b2Vec2 face) { return b2Dot(face, local) > SAME_DIRECTION; });
    }

    // Two floor boxes with level tops show the rule: a crate on the first touches the side of the
    // second with a level normal, and the second reaches no higher, so that touch is hidden. A box
    // 0.05 m higher exceeds FLUSH and still blocks. Touches with the same normal do not hide each
    // other, which also keeps a footing from hiding itself, and one already marked as a seam hides
    // nothing, so two cannot cancel each other out.
    bool hides(const Footing& other) const {
        return rider == other.rider && !touch->seam && b2Dot(normal, other.normal) < SAME_DIRECTION && onFace() &&
               other.reach(normal) <= reach(normal) + FLUSH;
    }
};

std::vector<Footing> footingsOf(Pairs::Table& pairs) {
    // The footings point into the pairs' touch lists, so those lists must not grow while the
    // footings are in use.
    std::vector<Footing> footings;
    for (auto& [key, pair] : pairs) {
        const size_t groundSide = pair.shapes[0]->body->isStatic() ? 0 : 1, riderSide = 1 - groundSide;
        if (!pair.shapes[groundSide]->body->isStatic()) continue;
        for (Touch& touch : pair.touches) {
            const b2Fixture* ground = pair.shapes[groundSide]->pieces[touch.pieces[groundSide]];
            if (!asPolygon(*ground)) continue;
            footings.push_back({&touch, pair.shapes[riderSide]->pieces[touch.pieces[riderSide]], ground,
                                groundSide == 0 ? touch.world.normal : -touch.world.normal});
        }
    }
    return footings;
}

}  // namespace

void findTouches(Pair& pair) {
    const auto &first = pair.shapes[0]->pieces, &second = pair.shapes[1]->pieces;
    for (size_t i = 0; i < first.size(); ++i) {
        for (size_t j = 0; j < second.size(); ++j) {
            Touch touch{{i, j}};
            collide(*first[i], *second[j], touch);
            // The collide functions leave a point count of 0 when the pieces are apart. Touches
            // are appended to whatever the pair already holds.
            if (touch.manifold.pointCount > 0) pair.touches.push_back(touch);
        }
    }
}

void markSeams(Pairs::Table& pairs) {
    const std::vector<Footing> footings = footingsOf(pairs);
    for (const Footing& footing : footings) {
        footing.touch->seam =
            std::any_of(footings.begin(), footings.end(), [&](const Footing& other) { return other.hides(footing); });
    }
}

}  // namespace engine::physics
