#include <gtest/gtest.h>

#include "game/characters/heroes/character_hero.h"
#include "game/mechanisms/conveyors/physics_conveyour.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

TEST(Conveyor, CarriesAHeroAllTheWayWhicheverWayItFacesOrSlopes) {
    struct Case {
        const char* belt;
        Point carried;  // pixels in a second
    };
    const Case cases[]{
        {R"(scaleX="1" speed="3")", {96, 0}},
        {R"(scaleX="1" speed="-3")", {-96, 0}},
        {R"(scaleX="-1" speed="3")", {-96, 0}},
        {R"(scaleX="1" speed="-3" rotation="25")", {-87, -41}},
        {R"(scaleX="-1" speed="3" rotation="-25")", {-87, 41}},
    };
    for (const Case& test : cases) {
        TestGame game(
            {.level = std::string(R"(<belt x="325" y="300" )") + test.belt + R"(/><kibboBig x="325" y="266"/>)"});
        game.wait(0.25);
        const Point from = game.get("kibboBig").position();
        game.wait(1);
        const Point carried = game.get("kibboBig").position() - from;
        EXPECT_NEAR(carried.x, test.carried.x, 15) << test.belt;
        EXPECT_NEAR(carried.y, test.carried.y, 8) << test.belt;
    }
}

// The belt sets a walker's speed to its own plus 0.4 of his walk (the leader's walk is 6.7 m/s): one who walks against
// a faster belt is carried back, not left treading in place on it.
TEST(Conveyor, AddsAShareOfTheWalkToItsSpeedWhicheverWayTheHeroWalks) {
    struct Case {
        double towards;   // x of the click
        double seconds;   // of measuring, from 0.3 s into the walk
        double carriedX;  // pixels
    };
    constexpr double BELT = 4, WALK_SHARE = 0.4 * 6.7;
    const Case cases[]{
        {40, 1, (BELT - WALK_SHARE) * PIXELS_PER_METRE},
        {620, 0.3, (BELT + WALK_SHARE) * PIXELS_PER_METRE * 0.3},
    };
    for (const Case& test : cases) {
        TestGame game({.level = R"(<belt x="325" y="300" speed="4"/><kibboBig x="250" y="266"/>)"});
        game.play("until idle \n click kibboBig \n click " + std::to_string(test.towards) + " 266 \n wait 0.3");
        const double from = game.get("kibboBig").x();
        game.wait(test.seconds);
        EXPECT_EQ(game.get<Character>("kibboBig").state(), Character::_GO) << test.towards;
        EXPECT_NEAR(game.get("kibboBig").x() - from, test.carriedX, 12) << test.towards;
    }
}

TEST(Conveyor, StartsAndReversesOnSignalsAndTakesItsRidersThroughWalls) {
    TestGame game(
        {.level = R"(<belt x="325" y="300" start="0"/> <aNotThrough x="350" y="200" scaleX="0.1" scaleY="1.7"/>
                               <aNotThrough x="325" y="450" scaleX="9"/> <box1 x="300" y="265" myDensity="1"/>)"});
    auto& belt = game.get<PhysicsConveyour>("belt");
    game.wait(2);  // long enough for the crate to fall asleep
    EXPECT_TRUE(game.holds("belt.label = stand"));
    EXPECT_EQ(game.sounds().count("conveyor_loop_j"), 0);

    for (const char* label : {"down", "up", "down"}) {
        belt.contactMySwitch(false, nullptr);
        EXPECT_EQ(belt.myMC->currentLabel(), label);
    }
    EXPECT_EQ(game.sounds().count("conveyor_loop_j"), 1);

    game.play("until box1.x > 460 within 4 \n wait 3");
    EXPECT_NEAR(game.get("box1").y(), 375, 2);  // solid again, so the floor holds it
}

TEST(Conveyor, LetsAHeroJumpUpThroughItAndLandOnIt) {
    TestGame game({.level = R"(<belt x="325" y="335" scaleY="0.5" start="0"/> <aNotThrough x="325" y="450" scaleX="9"/>
                               <kibboMini x="325" y="385"/>)"});
    game.play("until idle \n click kibboMini \n click selected +0 -70 \n until idle");
    EXPECT_NEAR(game.get("kibboMini").y(), 317, 2);
}

}  // namespace
}  // namespace kibbo
