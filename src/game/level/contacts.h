#pragma once

#include "engine/core/event.h"
#include "engine/physics/world.h"

namespace kibbo {

class PhysicsMovie;

/// One contact point between two bodies, dispatched on the world inside every physics step while the contact lasts.
/// As `onContactMe` receives it, `data2` is the receiver and the normal points towards the receiver.
struct EventAddContact : engine::Event {
    enum Index { CONTACT_ADD = 1, CONTACT_DEL = 2 };

    static constexpr engine::EventType<EventAddContact> CHAR_CONTACT{"charContact"};

    explicit EventAddContact(const engine::physics::ContactPoint& contact);

    /// Exchanges the two sides, shapes included, so that the normal still points from `data1` to `data2`.
    void turn();

    engine::physics::ContactPoint point;
    Index indexEvent;     ///< CONTACT_ADD also while the point persists
    PhysicsMovie* data1;  ///< the element of `point.first`; null for a body without one
    PhysicsMovie* data2;
};

/// An event that is about one element.
struct PhysMovieEvent : engine::Event {
    explicit PhysMovieEvent(PhysicsMovie* element) : mc(element) {}

    PhysicsMovie* mc;
};

/// The element that a body stands for; null for pins and for bodies that their element has given up.
inline PhysicsMovie* elementOf(const engine::physics::Body& body) {
    return static_cast<PhysicsMovie*>(body.userData);
}

/// The collision filter of every level: it lets characters and conveyors veto single collisions.
struct SpecialContactFilter {
    static bool ShouldCollide(engine::physics::Shape& a, engine::physics::Shape& b);
};

}  // namespace kibbo
