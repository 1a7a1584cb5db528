#pragma once

#include <array>
#include <map>

#include "engine/physics/state.h"

namespace engine::physics {

/// Where a convex piece of one shape meets a piece of another.
struct Touch {
    std::array<size_t, 2> pieces{};
    b2Manifold manifold{};
    b2WorldManifold world{};  ///< Its normal points from the pair's first shape to the second.
    bool seam = false;        ///< An edge hidden in a flat surface: neither solved nor reported.
};

/// Two shapes whose boxes overlap.
struct Pair {
    /// A point that the listener knows of, and what tells it from the pair's other points.
    struct Known {
        std::array<size_t, 2> pieces{};
        uint32 feature = 0;
        ContactPoint point;
    };

    bool touching() const;
    const Touch* touchOf(std::array<size_t, 2> pieces) const;

    std::array<ShapeState*, 2> shapes{};  ///< The older one first.
    bool collides = false;
    int decidedAt = -1;  ///< The sum of the shapes' refilter counts when the filter was last asked.
    std::vector<Touch> touches;
    std::vector<Known> known;
};

/// The layer's own record of what overlaps and touches. It outlives Box2D's contacts and is worked on while Box2D is
/// not locked, so handlers may do anything. Box2D only solves the pairs that are allowed here.
class Pairs : public b2ContactFilter, public b2ContactListener {
public:
    using Table = std::map<std::pair<int, int>, Pair>;

    /// Brings pairs and touches up to date with the bodies, and wakes the sleepers that this concerns.
    void refresh(const std::vector<ShapeState*>& shapes, const ContactFilter& filter);
    /// Adds and decides the pairs whose boxes met on the way from the bodies' start poses.
    void discover(const std::vector<ShapeState*>& shapes, const ContactFilter& filter);
    /// The points of this step, removals first.
    std::vector<ContactPoint> takeReports();

    const Table& all() const { return table_; }

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold*) override;

    const Pair* find(const ShapeState& a, const ShapeState& b) const;
    void dropParted();
    void reportRemoved(ContactPoint point);

    Table table_;
    std::vector<ContactPoint> reports_;
};

}  // namespace engine::physics
