#include "engine/physics/scene.h"

namespace engine::physics {
namespace {

struct Sweep : Scene, testing::Test {
    /// A ball of radius 0.5 that stands on the floor, with a box on its top joined to it, as a hero is built.
    std::vector<const Body*> hero() {
        Body* wheel = ball({0, FLOOR - 0.5});
        Body* head = block({-0.3, FLOOR - 1.6, 0.6, 0.6}, 1);
        world.createDistanceJoint(*wheel, *head, wheel->position(), head->position());
        return {wheel, head};
    }
};

TEST_F(Sweep, StopsWhereTheFirstShapeInTheWayIsTouched) {
    ground();
    const std::vector<const Body*> bodies = hero();
    const Point start{0, FLOOR - 3};
    // A ceiling whose underside is 2 m above the ball's centre: the box on the ball, whose top is 1.1 m above that
    // centre, meets it first.
    Body* ceiling = block({-2, FLOOR - 7, 4, 2});
    const auto hit = world.sweep(bodies, start, start + Point{0, -4});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->other->body(), ceiling);
    EXPECT_EQ(&hit->mine->body(), bodies[1]);
    EXPECT_NEAR(hit->fraction * 4, 2 - 1.1, 0.02);
    EXPECT_NEAR(hit->point.y, FLOOR - 5, 0.02);

    // Off to the side, nothing is in the way; and the floor under where they stand now is left behind.
    EXPECT_FALSE(world.sweep(bodies, start + Point{5, 0}, start + Point{5, -4}));
    // A way that goes down from there meets the floor with the ball.
    const auto down = world.sweep(bodies, start + Point{5, 0}, start + Point{5, 4});
    ASSERT_TRUE(down);
    EXPECT_EQ(&down->mine->body(), bodies[0]);
    EXPECT_NEAR(down->fraction * 4, 2.5, 0.02);
}

TEST_F(Sweep, PassesWhatFiltersLetThroughAndWhatItStartsIn) {
    const std::vector<const Body*> bodies = hero();
    const Point start{0, FLOOR - 3};
    Body* ledge = block({-2, FLOOR - 4.8, 4, 0.2});
    Body* ghost = block({-2, FLOOR - 5.6, 4, 0.2});
    ghost->shapes().front()->setFilter({.category = 2, .mask = 0xFFFF});
    for (const Body* body : bodies)
        for (Shape* shape : body->shapes()) shape->setFilter({.category = 1, .mask = 1});
    Body* roof = block({-2, FLOOR - 8, 4, 0.5});

    // The ghost's bits do not meet the hero's, and the ledge is let through as a rising hero passes a plank.
    const auto passLedge = [&](Shape&, Shape& other) { return &other.body() != ledge; };
    auto hit = world.sweep(bodies, start, start + Point{0, -6}, passLedge);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->other->body(), roof);
    hit = world.sweep(bodies, start, start + Point{0, -6});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->other->body(), ledge);

    // Started inside the ledge, the way out through it is clear; coming back down on it is not.
    const Point inside{0, FLOOR - 4.7};  // the ball is in the ledge
    hit = world.sweep(bodies, inside, inside + Point{0, -1.5});
    EXPECT_FALSE(hit);
    // Only put there, the bodies meet it at once, as the next step would.
    hit = world.sweep(bodies, inside, inside + Point{0, -1.5}, {}, true);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->other->body(), ledge);
    EXPECT_EQ(hit->fraction, 0);
    EXPECT_NEAR(hit->point.y, FLOOR - 4.7, 0.3);
    hit = world.sweep(bodies, inside + Point{0, -1.5}, inside);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->other->body(), ledge);
}

}  // namespace
}  // namespace engine::physics
