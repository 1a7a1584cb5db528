/*
 * Checks the heroes' moods and deaths: boredom, sleep, a blow on the head, victory, and the two
 * ways in which a killer can act. Time is advanced by scripted waits, and the animation frame
 * shows the mood reached. Where a mood has to be final, further orders are given on purpose and
 * the hero is then tracked to show that he does not move.
 */
#include "game/heroes/yard.h"

namespace yard {
namespace {

using Outcome = kibbo::WorkZone::Outcome;

TEST(HeroMoods, AnIdleHeroGetsBoredUntilItShrugs) {
    Yard game({.level = FLOOR + hero("kibboBig", 100)});
    game.wait(2);
    EXPECT_EQ(game.big()._frame, "stand");
    game.wait(3);
    // Which of these comes is not fixed, so any will do; after a long enough wait it is always the
    // shrug.
    EXPECT_THAT(game.big()._frame, testing::AnyOf("bored1", "glad", "sleep", "dontknow"));
    game.wait(100);
    EXPECT_EQ(game.big()._frame, "dontknow");
    game.play("click hero");
    EXPECT_EQ(game.big()._frame, "hello");
}

TEST(HeroMoods, ASleeperObeysNothingUntilItIsPressed) {
    Yard game({.level = FLOOR + hero("kibboBig", 100) + R"(<kibboMini x="500" y="406" start_frame="deep_sleep"/>)"});
    int wakings = 0;
    game.mini().listen(CharacterHero::EVENT_WAKING_UP, &game.level(), [&wakings] { ++wakings; });
    // Pausing and resuming the whole game must not wake the sleeper.
    game.runtime().setActive(false);
    game.runtime().setActive(true);
    game.play("click kibboBig +0 -90 \n wait 6");
    EXPECT_EQ(game.mini()._frame, "deep_sleep");
    // Nor has he turned towards the others.
    EXPECT_EQ(game.mini().scaleX(), 1);

    game.play("click kibboMini \n wait 3");
    // One press wakes him, and the event comes once.
    EXPECT_EQ(wakings, 1);
    game.play("click 300 400");
    EXPECT_LT(game.track(game.mini(), 4).height, 1);  // the jump that it slept through is not made up for
    EXPECT_NEAR(game.mini().x(), 300, 35);
}

TEST(HeroMoods, ACrateOnTheHeadHurtsForAMoment) {
    Yard game({.level = FLOOR + hero("kibboMini", 100) +
                        R"(<aBlock x="100" y="200" scaleX=".2" scaleY=".2" myDensity="1"/>)"});
    // Set before any time passes, so that the crate already lands on the head instead of being
    // passed through.
    game.get<kibbo::PhysicsMovie>("aBlock").jumpingThrough = false;
    game.wait(1);
    EXPECT_EQ(game.mini()._frame, "flatten2");
    game.wait(1.5);
    EXPECT_EQ(game.mini()._frame, "stand");
}

TEST(HeroMoods, VictoryAtTheLevelsEndIsFinal) {
    Yard game({.level = FLOOR + trio()});
    // The heroes are still walking when the level ends, so victory also has to stop them.
    game.play("click 500 400 \n wait 0.5");
    game.level().onCompleteLevel();
    game.play("click 50 400 \n click kibboBig");
    for (const CharacterHero* hero : game.heroes()) {
        EXPECT_EQ(hero->_frame, "victory");
        EXPECT_LT(game.track(*hero, 0.2).width, 1);
    }
}

TEST(HeroDeath, AHazardMakesAnAngelWhoRisesAndTheLevelIsLost) {
    Yard game({.level = FLOOR + trio()});
    auto& hazard = game.get<kibbo::PhysicsMovie>("turf");
    // The animation named on the killer decides whether its touch is deadly; the last test leaves
    // it unset.
    hazard.charKillAnimation = "angel";
    game.play("click 500 400 \n wait 0.5");
    const engine::Point place = game.slim().position();
    game.slim().die(&hazard);
    // A second death in the same moment changes nothing, as the single sound below shows.
    game.slim().die(&hazard);
    game.frames(20);
    game.play("click 50 400");
    EXPECT_EQ(game.slim()._frame, "angel");
    // The order to walk left is ignored: he rises straight up from where he died.
    EXPECT_EQ(game.slim().x(), place.x);
    EXPECT_NEAR(game.track(game.slim(), 0.5).height, 36, 0.1);
    EXPECT_EQ(game.sounds().count("dead_sound"), 1);
    EXPECT_EQ(game.level().levelComplete, Outcome::loose);
}

TEST(HeroDeath, AKillerWithoutAnAnimationOnlyBouncesTheHeroAway) {
    Yard game({.level = FLOOR + hero("kibboBig", 300)});
    game.big().die(&game.get<kibbo::PhysicsMovie>("turf"));
    EXPECT_EQ(game.big()._frame, "fly_kill");
    game.expectAllStandAt(FLOOR_Y);
    // The bounce carries him some 52 px to the right of 300, and he lands alive.
    EXPECT_NEAR(game.big().x(), 352, 8);
    EXPECT_FALSE(game.big().killed);
    EXPECT_EQ(game.level().levelComplete, Outcome::running);
}

}  // namespace
}  // namespace yard
