/*
 * Plays small levels in which Big stands on a floor beside things to throw or shoot with, and
 * checks the state those things report and the velocity of the stone that leaves them. The tests
 * wrap their own elements in the same floor and hero, steer the game by scripts, and then read
 * states, speeds and sound counts. Velocities are read one frame after the stone has become
 * visible, so the tolerances need to cover little of its flight.
 */
#include <gtest/gtest.h>

#include "game/characters/heroes/character_hero.h"
#include "game/mechanisms/throwing/item_throw.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

/// Big stands at x 100 on a floor at y 400.
std::string beside(const std::string& elements) {
    return R"(<aNotThrough x="325" y="450" scaleX="9"/>)" + elements + R"(<kibboBig x="100" y="379"/>)";
}

// Fruits 1 and 2 lie 35 px to either side of Big, so only throw_disable tells them apart; fruit 3
// lies 300 px off.
TEST(ItemThrow, IsReadyOnlyBesideTheHeroAndUnlessDisabled) {
    TestGame game({.level = beside(R"(<fruit x="135" y="388" id="1"/> <fruit x="65" y="388" id="2" throw_disable="1"/>
                                      <fruit x="400" y="388" id="3"/>)")});
    game.play("until idle \n click kibboBig");
    EXPECT_EQ(game.get<ItemThrow>("fruit#1").targetState(), ItemThrow::STATE_READY);
    EXPECT_EQ(game.get<ItemThrow>("fruit#2").targetState(), ItemThrow::STATE_NO);
    EXPECT_EQ(game.get<ItemThrow>("fruit#3").targetState(), ItemThrow::STATE_NO);

    // The field overrides what the level asked for, and the state follows within a frame, without
    // another click on the hero.
    game.get<ItemThrow>("fruit#2").canBeThrown = 1;
    game.frames(1);
    EXPECT_EQ(game.get<ItemThrow>("fruit#2").targetState(), ItemThrow::STATE_READY);
}

TEST(SlingShot, HoldsItsStoneUntilTheShotAndKeepsToItsAngles) {
    // The text of shoot_mc is a tag name with attributes behind it. The id reaches the stone,
    // which is found as small_stone#7, but the scaleX of 9 does not: its scale is checked to be 1.
    TestGame game({.level = beside(R"(<slingshot x="130" y="342" shoot_mc="small_stone id='7' scaleX='9'"/>)")});
    game.play("until idle \n click kibboBig \n click slingshot \n wait 1");
    auto& stone = game.get<PhysicsMovie>("small_stone#7");
    EXPECT_FALSE(stone.visible);
    EXPECT_EQ(stone.position(), (Point{110, 342}));
    EXPECT_EQ(stone.scaleX(), 1);

    game.play("click 130 100 \n until small_stone visible");  // straight up, where it cannot aim
    game.frames(1);
    // The shot is held to 60 degrees, so 6.875 * 1.3 * 0.5 makes about 4.47 sideways, where a shot
    // straight up would have 0.
    EXPECT_NEAR(stone.velocity().x, 6.875 * 1.3 * std::cos(toRadians(60)), 0.05);
    EXPECT_TRUE(game.get<CharacterHero>("kibboBig").isStanding());

    game.wait(3);
    EXPECT_EQ(game.sounds().count("throw_sound"), 1);
    EXPECT_EQ(game.sounds().count("hit_apple"), 1);
}

TEST(SlingShot, ShootsOnAClickOnItsOwnAimingArrow) {
    // A target close by lies under the arrow's picture; the click there is a click on the level, which shoots.
    for (const Point target : {Point{188, 350}, Point{170, 330}}) {
        TestGame game({.level = beside(R"(<slingshot x="130" y="342"/>)")});
        game.play("until idle \n click kibboBig \n click slingshot \n wait 0.5 \n click " +
                  std::to_string(int(target.x)) + " " + std::to_string(int(target.y)));
        game.play("until small_stone visible within 1");
        game.frames(1);
        EXPECT_GT(game.get<PhysicsMovie>("small_stone").velocity().x, 5) << target.x;
    }
}

TEST(SlingShot, ComingUnderThePointerPicksTheHeroWhoStandsAtIt) {
    // Slim stands far off; whether nobody or he is selected, a click on the slingshot aims it for Big, who stands
    // at it. Slim on his way somewhere keeps his turn.
    for (const std::string first : {"", "click vividIlim \n wait 1.5", "click vividIlim \n click 600 380"}) {
        SCOPED_TRACE(first);
        TestGame game({.level = beside(R"(<slingshot x="130" y="342"/> <vividIlim x="400" y="386"/>)")});
        game.play("until idle \n " + first + " \n click slingshot \n wait 0.2");
        // Read off the script's own ending: only the third one ends in 380, the click that sends
        // Slim away.
        const bool slimIsBusy = first.ends_with("380");
        EXPECT_EQ(game.get<CharacterHero>("kibboBig").isSelected(), !slimIsBusy);
        EXPECT_EQ(game.get<ItemThrow>("slingshot").targetState(),
                  slimIsBusy ? ItemThrow::STATE_NO : ItemThrow::STATE_TARGET);
    }
}

TEST(RubberSlingshot, ShootsAwayFromThePullAndHarderUpToALimit) {
    // A hundredth of the pull is the power, up to 2: a pull of 400 would otherwise give 4.
    const std::pair<int, double> pullsAndPowers[]{{50, 0.5}, {150, 1.5}, {400, 2}};
    for (const auto& [pull, power] : pullsAndPowers) {
        TestGame game({.level = beside(R"(<rubber_slingshot x="130" y="342"/>)")});
        game.play("until idle \n click kibboBig \n drag rubber_slingshot to rubber_slingshot +" + std::to_string(pull) +
                  " 0 \n until small_stone visible");
        game.frames(1);
        // The pull goes to the right, so the stone flies left: about -13.4 for a pull of 150.
        EXPECT_NEAR(game.get<PhysicsMovie>("small_stone").velocity().x, -6.875 * 1.3 * power, 0.1) << pull;
    }
}

}  // namespace
}  // namespace kibbo
