#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/shape.h"

namespace engine::physics {

struct WorldState;

enum class ContactPhase { Added, Persisting, Removed };

/// One point at which two shapes touch. The shapes are valid for as long as the handler runs.
struct ContactPoint {
    Shape* first = nullptr;
    Shape* second = nullptr;
    Point position;  ///< World metres.
    Point normal;    ///< A unit vector from the first shape to the second.
    ContactPhase phase = ContactPhase::Added;
};

/// Hears of every point once in a step, while the bodies still have their velocities from before the impact. A pair
/// in which nothing is awake reports only removals. The listener may change anything, but not step the world.
using ContactListener = std::function<void(const ContactPoint&)>;

/// Says whether two shapes collide. It is asked once, when their boxes begin to overlap, and only about pairs that
/// their Filters let meet. The answer holds until the boxes part or one of the shapes is refiltered. Here and
/// in a ContactPoint, the first shape is the one made earlier.
using ContactFilter = std::function<bool(Shape& first, Shape& second)>;

/// Where a move that `World::sweep` tries would first bring two shapes into touch.
struct SweepHit {
    Shape* mine = nullptr;   ///< The moving shape.
    Shape* other = nullptr;  ///< The shape that it meets.
    double fraction = 1;     ///< Of the way, where they touch.
    Point point;             ///< World metres, where they touch.
};

/// Says whether a shape that a tried move would touch stops it. Asked only about shapes whose Filters meet.
using SweepFilter = std::function<bool(Shape& mine, Shape& other)>;

/// A simulation in metres, radians and seconds. It owns its bodies and joints, calls handlers only from step, and
/// repeats exactly when it is given the same calls.
class World {
public:
    /// Bodies that leave `box` are frozen.
    World(Rect box, Point gravity);
    ~World();

    void setContactListener(ContactListener listener);
    void setContactFilter(ContactFilter filter);

    /// `iterations` bounds the solver's work on overlaps; velocities always get enough for a clean landing.
    void step(double seconds, int iterations);

    /// The body is static until it takes a mass from its shapes.
    Body* createBody(const BodyDef& def);
    /// Destroys its shapes and joints too. Its contacts are reported as removed in the next step.
    void destroyBody(Body* body);
    /// In order of making.
    std::vector<Body*> bodies() const;

    /// Anchors and axes are in the world's coordinates, as the bodies stand now. The result is null when the two
    /// bodies are the same, or a number is not finite.
    Joint* createRevoluteJoint(Body& first, Body& second, Point anchor, Motor motor = {});
    Joint* createPrismaticJoint(Body& first, Body& second, Point anchor, Point axis, Motor motor = {});
    /// Keeps the anchors as far apart as they are now, which may be not at all.
    Joint* createDistanceJoint(Body& first, Body& second, Point firstAnchor, Point secondAnchor);
    void destroyJoint(Joint* joint);

    /// What the bodies would first run into if they were carried together, without turning, so that the first one's
    /// origin went in a straight line from `from` to `to` (world metres), the rest of the world standing as it is now.
    /// Their Filters are respected, and then `filter`. Shapes that they would already overlap at `from` are met there
    /// (fraction 0) when the bodies are only put there (`placed`), as the next step would meet them; otherwise the
    /// move continues one that let them in, and they are passed through, as the step lets a body on through what it
    /// has been let into. Their own shapes, and those of bodies frozen or joined to them, are never met. Nothing moves
    /// and no handler hears of it.
    std::optional<SweepHit> sweep(const std::vector<const Body*>& bodies, Point from, Point to,
                                  const SweepFilter& filter = {}, bool placed = false) const;

private:
    std::unique_ptr<WorldState> state_;
};

}  // namespace engine::physics
