/*
 * Checks the pond at entry 4: where food must fall for the fisherman to catch fish and leave, how
 * the fish gather, and that the heroes cannot get past him on their own. feedAt does the feeding,
 * and the results are read from kCatched, isDone, the fish and the frame of j1_bridge.
 */
#include <gtest/gtest.h>

#include "game/mechanisms/switches/physics_wheel.h"
#include "game/worlds/osmir/pond/fisherman_osmir1.h"
#include "support/test_game.h"

namespace {

// Moves the tank sideways at its own height and presses it directly, not through a click on the
// screen, so nothing lying over it can take the press. It returns two seconds after the drop.
void feedAt(support::TestGame& game, double x) {
    auto& tank = game.get<kibbo::PhysicsMovie>("j1_tank");
    tank.setPos(engine::Point{x, tank.y()});
    game.frames(2);
    tank.mouseDown();
    game.wait(2);
}

TEST(Pond, OnlyFoodOverTheNetSendsHimHomeAtOnce) {
    // The border lies between 438 and 465: food at 438 or less must not send him off, food at 465
    // or more must.
    for (const auto& [x, leaves] : {std::pair{300.0, false}, {438.0, false}, {465.0, true}, {550.0, true}}) {
        SCOPED_TRACE(x);
        support::TestGame game({.entry = 4});
        const auto& fisherman = game.get<kibbo::FishermanOsmir1>("j1_fisherman");
        feedAt(game, x);
        game.wait(4);
        EXPECT_EQ(game.holds("j1_bridge.frame = 2"), leaves);
        EXPECT_EQ(fisherman.kCatched > 1, leaves);
        // A drop that did not send him home has no haul to compare.
        if (!leaves) continue;
        for (const std::string fish : {"fish1", "fish2", "fish3", "fish4"}) {
            // The haul must show exactly the fish that have vanished from the pond, so a fish that
            // got away may not appear in it.
            EXPECT_EQ(game.holds("haul_mc." + fish + " visible"),
                      game.get<kibbo::PhysicsMovie>("j1_" + fish).hiddenInReality)
                << fish;
        }
    }
}

TEST(Pond, FishGatherAtTheFoodAndThenSwimOff) {
    support::TestGame game({.entry = 4});
    const auto& fisherman = game.get<kibbo::FishermanOsmir1>("j1_fisherman");
    feedAt(game, 260);
    for (const char* tag : {"j1_fish1", "j1_fish2", "j1_fish3", "j1_fish4"}) {
        game.play(std::string("until ") + tag + ".frame = 3 within 1");
        // Within 35 of the food at 260, that is between 225 and 295. The swim away counts only
        // from 60 off, below 200 or above 320.
        EXPECT_NEAR(game.get(tag).x(), 260, 35) << tag;
    }
    game.play("until j1_fish1.x < 200 or j1_fish1.x > 320 within 8");
    EXPECT_NEAR(game.get("j1_fish1").y(), 426, 0.5);
    EXPECT_EQ(fisherman.kCatched, 0);
}

TEST(Pond, ThreeSingleCatchesOpenTheWayToo) {
    for (const double x : {425.0, 430.0, 438.0}) {
        SCOPED_TRACE(x);
        support::TestGame game({.entry = 4});
        const auto& fisherman = game.get<kibbo::FishermanOsmir1>("j1_fisherman");
        // Food at these places brings single catches, and some drops may bring none, so up to
        // eight are allowed. The loop stops as soon as he is done, and the count must then be
        // exactly three.
        for (int drop = 0; drop < 8 && !fisherman.isDone; ++drop) feedAt(game, x);
        ASSERT_EQ(fisherman.kCatched, 3);
        // This drop lies where a large catch would otherwise be made. Once he is done, it must add
        // nothing.
        feedAt(game, 520);
        EXPECT_EQ(fisherman.kCatched, 3);
        EXPECT_TRUE(game.get<kibbo::PhysicsMovie>("j1_bucket").hiddenInReality);
        game.play("until j1_bridge.frame = 2 \n click 630 375 \n until won");
    }
}

TEST(Pond, NeitherWalkingNorJumpingGetsAnywhere) {
    for (const bool phone : {false, true}) {
        support::TestGame game({.phone = phone, .entry = 4});
        game.play(R"(until idle
                     click kibboBig
                     click 630 375
                     until idle
                     expect every hero.x < 290
                     click 80 375
                     until idle
                     click switch
                     until idle
                     if phone
                       swipe selected +0 -70 by 0 -60
                     else
                       click selected +0 -90
                     end
                     until selected.y < 300
                     click switch
                     until idle
                     click ladder
                     until idle)");
        // After the walk, the jump and the click on the ladder, the wheel is still unused, the
        // ladder still up and everybody still on the ground.
        EXPECT_FALSE(game.get<kibbo::PhysicsWheel>("j1_wheel").isActivated());
        EXPECT_TRUE(game.holds("ladder.y < 80 and every hero.y > 360"));
    }
}

}  // namespace
