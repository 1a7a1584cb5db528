/*
 * Drives a two-body hero through a physics world and checks the jumps, walking, landings and rides
 * that levels depend on. A test lays out blocks, lets the hero settle with standAt(), then pushes
 * or moves it and compares its height, in pixels above FLOOR, and the contact events gathered in
 * heard. One frame is two physics steps, and 24 frames make a second. The y axis points down, so
 * upward speeds are negative.
 */
#include "engine/physics/scene.h"

namespace engine::physics {
namespace {

constexpr double RADIUS = 15 * PX;

/// A wheel with an upright box on it, driven as the game drives a hero, with either layout's solver iterations.
struct Hero : Scene, testing::TestWithParam<int> {
    Hero() { iterations = GetParam(); }

    // Both bodies share one origin, at the wheel's centre, so the distance between their positions
    // shows how far the joint has given way. The masses are set after the shapes, from which they
    // come.
    void spawn(Point feet) {
        const Point at = feet - Point{0, RADIUS};
        wheel = world.createBody({.position = at, .angularDamping = 3});
        wheel->addCircle({}, RADIUS, {0.02, 10});
        wheel->setBullet(true);
        box = world.createBody({.position = at, .angularDamping = 3, .fixedRotation = true});
        box->addBox({0, -26 * PX}, 11 * PX, 14 * PX, 0, {0.02, 10});
        for (Body* body : {wheel, box}) body->setMassFromShapes();
        world.createDistanceJoint(*wheel, *box, at, at - Point{0, 0.01});
    }

    void standAt(double x) {
        spawn({x, FLOOR});
        // Settles the hero and then forgets the landing, so that tests count only what happens
        // afterwards.
        run(12);
        heard.clear();
    }

    void frame() { run(2); }
    // Turns a ground speed of 18 × 6.7 = 120.6 pixels a second into a spin by dividing by the
    // radius.
    void walk() { wheel->setAngularVelocity(18 * 6.7 * PX / RADIUS); }
    // Zero when the wheel rests on FLOOR, and positive above it.
    double height() const { return (FLOOR - RADIUS - wheel->position().y) / PX; }

    void sleep() {
        wheel->putToSleep();
        box->putToSleep();
    }

    void jump(double side) {
        // The force acts on the wheel but is scaled by the mass of both bodies, since the wheel
        // has to pull the box along. At the wheel's centre it adds no spin.
        wheel->applyForce(Point{side * 0.5, -1.1} * 330 * (wheel->mass() + box->mass()), wheel->position());
    }

    Body* wheel = nullptr;
    Body* box = nullptr;
};

// Each test runs twice, and its limits have to hold for both counts.
INSTANTIATE_TEST_SUITE_P(Iterations, Hero, testing::Values(10, 3));

TEST_P(Hero, JumpsAsHighAndAsFarAsLevelsCountOn) {
    ground();
    standAt(0);
    sleep();
    jump(0.65);
    double top = 0;
    // Stops at the first new contact, which is the landing, or after 100 steps.
    for (int i = 0; i < 100 && count(ContactPhase::Added) == 0; ++i) {
        run(1);
        top = std::max(top, height());
        ASSERT_GT(height(), -0.5);
        ASSERT_LT((box->position() - wheel->position()).length(), 0.2 * PX);
    }
    EXPECT_NEAR(top, 89, 1);
    EXPECT_NEAR(wheel->position().x / PX, 107, 2);
    run(24);
    // The one removal is the take-off; a hop after landing would add a second.
    EXPECT_EQ(count(ContactPhase::Removed), 1) << "it hopped on landing";
}

TEST_P(Hero, WalksLevelAndSteadyOverSeams) {
    // Even blocks are 1.7 wide and reach 0.2 into the next one, odd blocks end exactly where the
    // next begins, so the wheel crosses both kinds of seam.
    for (int i = 0; i < 12; ++i) block({i * 1.5, FLOOR, i % 2 ? 1.5 : 1.7, 1});
    standAt(0.5);
    const double rest = height();
    // Starts at 1 for the contact the hero already stands on, whose event standAt() has cleared.
    int points = 1;
    onContact = [&](const ContactPoint& point) {
        points += (point.phase == ContactPhase::Added) - (point.phase == ContactPhase::Removed);
        EXPECT_NEAR(point.normal.y, -1, 1e-4);
    };
    double from = 0;
    for (int i = 0; i < 96; ++i) {
        if (i == 24) from = wheel->position().x;
        walk();
        frame();
        ASSERT_GT(points, 0);
        ASSERT_NEAR(height(), rest, 0.05);
    }
    // Measured over the last 72 frames, which are 3 seconds; the first 24 are left for getting up
    // to speed.
    EXPECT_NEAR((wheel->position().x - from) / PX / 3, 105, 4);
}

TEST_P(Hero, MeetsAWallWithoutSinkingIn) {
    ground();
    block({3, FLOOR - 3, 0.1, 3});
    standAt(0);
    for (int i = 0; i < 48 && count(ContactPhase::Added) == 0; ++i) {
        walk();
        frame();
    }
    // The wall's near face is at x 3, so the wheel's centre must stop one radius before it.
    EXPECT_NEAR(wheel->position().x, 3 - RADIUS, 0.5 * PX);
    EXPECT_NEAR(heard.back().normal.x, -1, 1e-4);
}

TEST_P(Hero, RestsWithoutJitterAndFallsAsleep) {
    ground();
    standAt(0);
    const Point rest = wheel->position();
    for (int i = 0; i < 48; ++i) {
        run(1);
        ASSERT_LT((wheel->position() - rest).length(), 0.05 * PX);
    }
    EXPECT_TRUE(wheel->isSleeping());
    EXPECT_EQ(count(ContactPhase::Removed), 0);
}

TEST_P(Hero, DoesNotFallThroughAThinPlankAtAnySpeed) {
    for (double speed : {5, 20, 60}) {
        for (bool loose : {false, true}) {
            // Gives each case its own place in the one world: -0.75 and 1.25 for speed 5, 3 and 5
            // for 20, 13 and 15 for 60. The planks are 1.6 wide and never overlap.
            const double x = speed / 4 + (loose ? 2 : 0) - 2;
            Body* plank = block({x - 0.8, FLOOR, 1.6, 2 * PX}, loose ? 500 : 0);
            // Lets a loose plank slide sideways only; without it the plank would fall before the
            // hero arrives.
            if (loose) world.createPrismaticJoint(*world.createBody({}), *plank, plank->position(), {1, 0});
            spawn({x, FLOOR - 5});
            for (Body* body : {wheel, box}) body->setLinearVelocity({0, speed});
            run(48);
            EXPECT_NEAR(height(), 0, 1) << speed << " m/s";
        }
    }
}

TEST_P(Hero, ClimbsAsleepWithoutSagging) {
    ground();
    block({-1, FLOOR - 3, 2, 0.3});
    standAt(0);
    const double from = height();
    for (int i = 0; i < 50; ++i) {
        // Carries the hero 5.25 m up in all, through the block 3 m above the ground. As it sleeps,
        // passing the block must make no contact, and leaving the ground is the single event.
        for (Body* body : {wheel, box}) body->setTransform(body->position() - Point{0, 0.105}, body->angle());
        sleep();
        frame();
    }
    EXPECT_NEAR(height() - from, 50 * 3.36, 0.01);
    EXPECT_EQ(count(ContactPhase::Removed), 1);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_P(Hero, PassesUpThroughAOneWayPlatformAndLandsOnlyWhenClearOfIt) {
    Body* floor = ground();
    world.setContactFilter([&](Shape& other, Shape& own) {
        // Platforms hold only the wheel, and only while it is not rising; the ground holds
        // everything.
        return &other.body() == floor || (&own.body() == wheel && wheel->linearVelocity().y >= 0);
    });
    struct Case {
        double platform, ends;
    };
    double x = 0;
    // The jump peaks at about 89 pixels. The last platform is 10 thick, from 85 to 95, so the hero
    // begins to fall while inside it and must drop back to the ground instead of being caught.
    for (Case jumpTo : {Case{43, 43}, Case{70, 70}, Case{87, 87}, Case{95, 0}}) {
        x += 3;
        block({x - 1, FLOOR - jumpTo.platform * PX, 2, 10 * PX});
        standAt(x);
        jump(0);
        run(96);
        EXPECT_NEAR(height(), jumpTo.ends, 0.5) << jumpTo.platform;
    }
}

TEST_P(Hero, RidesALiftUpAndDownWithoutLosingIt) {
    Body* lift = block({-1.5, FLOOR, 3, 0.4});
    lift->setFixedRotation(true);
    standAt(0);
    for (double speed : {-2.5, 0.0, 2.5, 0.0}) {
        // The lift has weight only while it travels; at density 0 it stands still for the halts.
        setDensity(*lift, speed == 0 ? 0 : 50);
        const double from = height();
        for (int i = 0; i < 24; ++i) {
            lift->setLinearVelocity({0, speed});
            sleep();
            frame();
            ASSERT_NEAR(wheel->position().y + RADIUS, lift->position().y - 0.2, 0.5 * PX) << speed;
        }
        // At -2.5 the hero must rise 2.19 m in the 24 frames, and at 2.5 sink 2.81 m.
        EXPECT_NEAR(height() - from, speed == 0 ? 0 : -(speed + 0.31) / PX, 1);
    }
    EXPECT_EQ(count(ContactPhase::Removed) + count(ContactPhase::Added), 0);
}

TEST_P(Hero, KeepsItsGroundWhileTheWheelIsStatic) {
    ground();
    standAt(0);
    const double rest = height(), mass = wheel->mass();
    sleep();
    wheel->setStatic(true);
    frame();
    EXPECT_EQ(wheel->mass(), mass);
    wheel->setStatic(false);
    wheel->wakeUp();
    frame();
    EXPECT_NEAR(height(), rest, 0.01);
    // Persisting events alone: the contact is neither dropped nor made anew by turning static and
    // back.
    EXPECT_EQ(count(ContactPhase::Persisting), 2);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_P(Hero, WakesWhenItsSupportGoes) {
    // Each way takes the ground from under a sleeping hero, who must wake, report one removed
    // contact and fall.
    const std::function<void(Body&)> ways[] = {
        [](Body& support) {
            support.setTransform(support.position() + Point{0, 5}, 0);
        },
        [](Body& support) {
            support.setTransform({-15, 0}, 0);
        },
        [](Body& support) { support.removeShape(support.shapes()[0]); },
        [](Body& support) {
            support.shapes()[0]->setFilter({.mask = 0});
            support.shapes()[0]->refilter();
        },
        [this](Body& support) { world.destroyBody(&support); },
    };
    double x = 0;
    for (const auto& takeAway : ways) {
        x += 3;
        Body* support = block({x - 1, FLOOR, 2, 1});
        standAt(x);
        sleep();
        frame();
        takeAway(*support);
        run(12);
        EXPECT_LT(height(), -8) << x;
        EXPECT_EQ(count(ContactPhase::Removed), 1) << x;
        world.destroyBody(wheel);
        world.destroyBody(box);
    }
}

TEST_P(Hero, IsRaisedByAStaticPlatformThatIsMovedInSmallSteps) {
    Body* platform = block({-1, FLOOR, 2, 0.4});
    standAt(0);
    for (int i = 0; i < 50; ++i) {
        // Moves of 2 pixels, 50 times, must add up to 100 for the hero, although it is put to
        // sleep before every frame.
        platform->setTransform(platform->position() - Point{0, 2 * PX}, 0);
        sleep();
        frame();
    }
    EXPECT_NEAR(height(), 100, 2);
}

}  // namespace
}  // namespace engine::physics
