/*
 * Checks the world by running small scenes for a set number of steps and comparing the result with
 * values worked out by hand. The tests cover contact reports, changes made from inside a contact
 * handler, filtering, the world's limits, forces, friction, joints, polygon input and
 * repeatability. Gravity is 10 and a step is 1/48, so 48 steps are one second. Bodies are made
 * before or after the ground on purpose in places, since that decides which side of a contact they
 * are on.
 */
#include <random>
#include <utility>

#include "engine/physics/scene.h"

namespace engine::physics {
namespace {

struct Physics : Scene, testing::Test {};

TEST_F(Physics, ReportsEachPointOnceAStepUntilItsBodiesSleep) {
    Body* crate = block({0, FLOOR - 1.5, 1, 1}, 1);
    ground();
    while (heard.empty()) run(1);
    // A box that lands flat touches at two corners, so each step reports two points: the three
    // steps below give 3 * 2 = 6.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(count(ContactPhase::Added), 2);
    EXPECT_EQ(&heard[0].first->body(), crate);
    EXPECT_NEAR(heard[0].normal.y, 1, 1e-5);
    EXPECT_NEAR(heard[0].position.y, FLOOR, 0.02);
    run(3);
    EXPECT_EQ(count(ContactPhase::Persisting), 6);

    // Two more seconds let the crate come to rest and fall asleep, after which it is no longer
    // reported.
    run(96);
    heard.clear();
    run(3);
    EXPECT_TRUE(heard.empty());
    // The impulse wakes the crate and lifts it: both points are heard once more as persisting and
    // once as removed.
    crate->applyImpulse({0, -5}, crate->worldCentre());
    run(2);
    EXPECT_EQ(count(ContactPhase::Persisting), 2);
    EXPECT_EQ(count(ContactPhase::Removed), 2);
}

TEST_F(Physics, AFastBounceIsReportedWithTheVelocityBeforeIt) {
    Body* fast = ball({0, FLOOR - 3}, 0.5);
    ground();
    // The ball has 2.5 m to go and covers about 0.84 m a step, so it arrives in the third. By then
    // gravity has added 3 * 10 / 48 = 0.625 to the 40. Restitution 0.5 sends it back at about 20.
    fast->setLinearVelocity({0, 40});
    double reported = 0;
    onContact = [&](const ContactPoint& point) {
        if (point.phase == ContactPhase::Added) reported = fast->linearVelocity().y;
        EXPECT_NEAR(point.normal.y, 1, 1e-5);
    };
    run(8);
    EXPECT_NEAR(reported, 40.6, 0.5);
    EXPECT_NEAR(fast->linearVelocity().y, -20, 1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Physics, HandlersMayChangeAndDestroyBodies) {
    ground();
    Body *moved = ball({0, FLOOR - 0.5}), *held = ball({2, FLOOR - 0.5}), *doomed = block({4, FLOOR - 1, 1, 1}, 1);
    Body* made = nullptr;
    onContact = [&](const ContactPoint& point) {
        // The ground was made first here, so whatever lands on it is `second`. Where the falling
        // body is made before the ground, it is `first`.
        Body& body = point.second->body();
        if (point.phase != ContactPhase::Added) return;
        if (&body == moved) {
            body.setTransform({0, 2}, 1);
            EXPECT_EQ(body.position(), (Point{0, 2}));
            made = ball({8, 2});
        }
        if (&body == held) setDensity(body, 0);
        // This has to stay the last use of `body`, which is gone afterwards.
        if (&body == doomed) world.destroyBody(&body);
    };
    run(3);
    // Three steps of free fall from 2 give 2 + 10 / 48² * (1 + 2 + 3) = 2.026. The step that calls
    // the handler thus still moves the body that was relocated, and the one made there keeps level
    // with it.
    EXPECT_NEAR(moved->position().y, 2.026, 0.001);
    EXPECT_EQ(made->position().y, moved->position().y);
    EXPECT_TRUE(held->isStatic());
    // The ground, `moved`, `held` and `made` are left.
    EXPECT_EQ(world.bodies().size(), 4u);
    EXPECT_EQ(count(ContactPhase::Removed), 3);
}

TEST_F(Physics, TheFilterIsAskedOncePerOverlapOrRefilter) {
    Shape* wall = block({0, 0, 4, 4})->shapes()[0];
    Body* visitor = ball({-0.55, 2});
    int asked = 0;
    // The count is above 0 after the increment, so this refuses every pair while counting the
    // questions; that is why nothing is heard at the end.
    world.setContactFilter([&](Shape&, Shape&) { return ++asked < 0; });
    const auto askedAt = [&](double x) {
        visitor->setTransform({x, 2}, 0);
        // Drops the speed gained from gravity in the previous call, which `setTransform` is not
        // relied on to clear.
        visitor->setLinearVelocity({});
        run(2);
        return std::exchange(asked, 0);
    };
    // The wall spans x from 0 to 4 and the ball's radius is 0.5: at -0.55 it falls 0.05 short, at
    // -0.45 it overlaps by 0.05. Moving on to 3 stays within the same overlap, so there is no new
    // question until `refilter`.
    EXPECT_EQ(askedAt(-0.55), 0);
    EXPECT_EQ(askedAt(-0.45), 1);
    EXPECT_EQ(askedAt(3), 0);
    wall->refilter();
    EXPECT_EQ(askedAt(3), 1);
    EXPECT_EQ(askedAt(4.55), 0);
    EXPECT_EQ(askedAt(4.45), 1);
    // The bits now reject the pair by themselves, so the callback is not reached even after a
    // `refilter`.
    wall->setFilter({.mask = 2});
    wall->refilter();
    EXPECT_EQ(askedAt(3), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Physics, OutsideTheBoxNothingMovesOrCollides) {
    // The world's box starts at x = -10, so `a` and `b` overlap outside it without being pushed
    // apart. `falling` would drop 20 m in two seconds but is stopped at the lower edge, y = 22.5.
    Body *a = ball({-15, 0}), *b = ball({-15, 0.2}), *falling = ball({0, 22});
    run(96);
    EXPECT_EQ(a->position(), (Point{-15, 0}));
    EXPECT_TRUE(heard.empty());
    EXPECT_LT(falling->position().y, 22.6);

    ground();
    // Putting a body back inside makes it move and collide again.
    b->setTransform({0, FLOOR - 2}, 0);
    run(96);
    EXPECT_NEAR(b->position().y, FLOOR - 0.5, 0.02);
}

TEST_F(Physics, AForceLastsOneStepAndSpeedsAreNotCapped) {
    Body* body = ball({0, 0});
    body->putToSleep();
    // Over one step of 1/48 s this adds a speed of 80; a force that lasted a second step would
    // make it 160. It also has to wake the body, and acts at its centre so as not to turn it.
    body->applyForce({48 * 80 * body->mass(), 0}, body->position());
    body->setAngularVelocity(60);
    run(5);
    EXPECT_NEAR(body->linearVelocity().x, 80, 0.01);
    EXPECT_NEAR(body->angularVelocity(), 60, 0.01);
}

TEST_F(Physics, ACrateSlidesOverSeamsAgainstMixedFriction) {
    for (int i = 0; i < 20; ++i) block({i * 1.0, FLOOR, 1, 1});
    Body* crate = block({0, FLOOR - 1, 1, 1}, 1);
    crate->shapes()[0]->setFriction(0.02);
    run(12);
    crate->setLinearVelocity({5, 0});
    run(4 * 48);
    // The mixed friction is sqrt(0.02 * 0.5) = 0.1, which slows the crate by 1 m/s each second:
    // from 5 to 1 in four. It covers 12 m, so it stays on the 20 m row.
    EXPECT_NEAR(crate->linearVelocity().x, 5 - 4 * 10 * std::sqrt(0.02 * 0.5), 0.05);
    EXPECT_NEAR(crate->angle(), 0, 0.01);
}

TEST_F(Physics, MotorsDriveAndHoldUpToTheirForce) {
    Body *anchor = world.createBody({}), *wheel = ball({0, 0}), *basket = block({4, 0, 1, 1}, 1);
    // The wheel is the joint's first body and turns by +0.4 in a second at a motor speed of -0.4.
    world.createRevoluteJoint(*wheel, *anchor, {0, 0}, {true, -0.4, 1000});
    // The basket has mass 1 and weighs 10, so a motor force of 12 holds it. With 8 the remaining 2
    // pulls it down by 2 / 2 = 1 m in a second.
    Joint* slide = world.createPrismaticJoint(*anchor, *basket, basket->position(), {0, -1}, {true, 0, 12});
    run(48);
    EXPECT_NEAR(wheel->angle(), 0.4, 0.01);
    EXPECT_NEAR(basket->position().y, 0.5, 0.001);
    slide->setMotor({true, 0, 8});
    run(48);
    EXPECT_NEAR(basket->position().y, 1.5, 0.05);
}

TEST_F(Physics, ARodKeepsItsLengthUntilItIsDestroyed) {
    Body* bob = ball({3, 0});
    Joint* rod = world.createDistanceJoint(*world.createBody({}), *bob, {0, 0}, {3, 0});
    run(40);
    EXPECT_NEAR(bob->position().length(), 3, 0.01);
    bob->putToSleep();
    // Destroying the rod must wake the bob: asleep it would stay within 3 m of the anchor, while a
    // second's fall adds about 5 m.
    world.destroyJoint(rod);
    run(48);
    EXPECT_GT(bob->position().y, 7);
}

TEST_F(Physics, PolygonsAreCutUpOrRefused) {
    std::vector<Point> round;
    for (int i = 0; i < 30; ++i) round.push_back({std::cos(i * PI / 15), std::sin(i * PI / 15)});
    // With density 1 the mass equals the area: the first shape is a 3 by 3 square less a 1 by 2
    // notch, so 7. Repeated corners and corners on a straight edge are accepted. An area of 0
    // marks input that is refused: empty, flat, crossing itself or not finite.
    const std::pair<std::vector<Point>, double> areas[] = {
        {{{0, 0}, {0, 3}, {3, 3}, {3, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 0}}, 7},
        {{{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}, 2},
        {round, 15 * std::sin(PI / 15)},
        {{}, 0},
        {{{0, 0}, {1, 1}, {2, 2}}, 0},
        {{{0, 0}, {2, 2}, {2, 0}, {0, 1}}, 0},
        {{{0, 0}, {1, 0}, {NAN, 1}}, 0},
    };
    for (const auto& [corners, area] : areas) {
        Body* body = world.createBody({});
        EXPECT_EQ(body->addPolygon(corners, {.density = 1}) != nullptr, area > 0);
        body->setMassFromShapes();
        EXPECT_NEAR(body->mass(), area, 1e-3);
    }
}

TEST_F(Physics, NumbersThatAreNotFiniteAreIgnored) {
    Body* body = ball({1, 1});
    body->setTransform({NAN, 0}, 0);
    body->setLinearVelocity({INFINITY, 0});
    body->applyForce({0, NAN}, {});
    // 1e30 is finite as a double, yet an impulse of this size is expected to be ignored as well.
    body->applyImpulse({1e30, 0}, {});
    EXPECT_EQ(body->addCircle({}, NAN), nullptr);
    EXPECT_EQ(body->addBox({}, 1, 0, 0), nullptr);
    EXPECT_EQ(world.createPrismaticJoint(*world.createBody({.position = {NAN, 0}}), *body, {}, {}), nullptr);
    run(1);
    EXPECT_LT((body->position() - Point{1, 1}).length(), 0.01);
}

/// Drops a heap of odd polygons and meddles with them from the listener.
std::vector<Point> heapAfterMeddling() {
    Scene scene;
    // The fixed seed makes both runs draw the same numbers as long as they ask for them in the
    // same order.
    std::mt19937 random(7);
    const auto upTo = [&](double most) { return most * (random() % 1000) / 1000; };
    scene.ground();
    for (int i = 0; i < 80; ++i) {
        std::vector<Point> corners;
        // Every fourth polygon is tiny, at most 0.03 from its centre to a corner.
        const double size = i % 4 ? 1 : 0.03;
        for (int k = 0, n = 3 + i % 10; k < n; ++k)
            corners.push_back(Point{std::cos(2 * PI * k / n), std::sin(2 * PI * k / n)} * upTo(size));
        Body* body = scene.world.createBody({.position = {upTo(12), upTo(9)}});
        body->addPolygon(corners, {1, 0.5, 0.2});
        body->setBullet(i % 3 == 0);
        body->setMassFromShapes();
    }
    scene.onContact = [&](const ContactPoint& point) {
        Body& body = point.second->body();
        // A number is drawn for each reported point, though few of them lead to an action. One
        // contact more, less or out of order therefore shifts all later draws and makes the two
        // runs drift apart visibly.
        switch (random() % 2000) {
            case 0: scene.world.destroyBody(&body); break;
            case 1: body.setStatic(!body.isStatic()); break;
            case 2: body.removeShape(point.second); break;
            case 3: body.setTransform({upTo(30) - 15, 0}, 0); break;
            case 4: body.putToSleep(); break;
            case 5: point.second->refilter(); break;
        }
    };
    scene.run(150);
    std::vector<Point> places;
    for (Body* body : scene.world.bodies()) places.push_back(body->position());
    // Set after the places are gathered, for the destruction of `scene` on return.
    scene.onContact = [](const ContactPoint&) { ADD_FAILURE() << "a handler ran while the world was destroyed"; };
    return places;
}

TEST_F(Physics, ABusyWorldRepeatsExactly) {
    // Compared without a tolerance, so a difference in the last bit fails.
    EXPECT_EQ(heapAfterMeddling(), heapAfterMeddling());
}

}  // namespace
}  // namespace engine::physics
