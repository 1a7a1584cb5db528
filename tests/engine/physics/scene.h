/*
 * Gives the physics tests a ready world, factories for blocks and balls, and a record of contacts.
 * Constructing a `Scene` installs a listener that stores a point in `heard` first and then hands
 * it to `onContact` if one is set. `run` advances the world by fixed steps and `count` reads the
 * record. Y grows downwards.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/world.h"

namespace engine::physics {

inline constexpr double STEP = 1.0 / 48;
inline constexpr double PX = 1.0 / 32;
inline constexpr double FLOOR = 10;  ///< The height of the ground's top in most scenes.

/// A world like a level's, which keeps what its listener hears.
struct Scene {
    Scene() {
        world.setContactListener([this](const ContactPoint& point) {
            heard.push_back(point);
            if (onContact) onContact(point);
        });
    }

    // With density 0 the body gets no mass and stands still, as `ground()` does; its centre is
    // then at y 10.5 and its top at 10.
    Body* block(Rect rect, double density = 0) {
        Body* body = world.createBody({.position = rect.centre()});
        body->addBox({}, rect.width / 2, rect.height / 2, 0, {density, 0.5});
        body->setMassFromShapes();
        return body;
    }

    Body* ground() { return block({-5, FLOOR, 30, 1}); }

    Body* ball(Point at, double restitution = 0) {
        Body* body = world.createBody({.position = at});
        body->addCircle({}, 0.5, {1, 0.5, restitution});
        body->setMassFromShapes();
        return body;
    }

    void run(int steps) {
        for (int i = 0; i < steps; ++i) world.step(STEP, iterations);
    }

    int count(ContactPhase phase) const {
        return std::count_if(heard.begin(), heard.end(), [phase](auto& point) { return point.phase == phase; });
    }

    // Declared before `heard` and `onContact`, so destroyed after them: its destructor must not
    // call the listener.
    World world{Rect::fromEdges(-10, -7.5, 30, 22.5), {0, 10}};
    int iterations = 10;
    std::vector<ContactPoint> heard;
    ContactListener onContact;
};

inline void setDensity(Body& body, double density) {
    for (Shape* shape : body.shapes()) shape->setDensity(density);
    body.setMassFromShapes();
}

}  // namespace engine::physics
