/*
 * Checks what an exit does when heroes reach it, how the borders of a level treat a hero, and
 * which blocks can be jumped through. A win is read either from the entry moving on from 2 to 3 or
 * from the won condition. The first two exit tests share a pair of heroes placed 20 to either side
 * of the exit's x, so both are at it from the start.
 */
#include "game/mechanisms/exits/exit.h"

#include <gtest/gtest.h>

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

const std::string GROUND = R"(<aNotThrough x="325" y="450" scaleX="9"/>)";
const std::string TWO_HEROES_AT_300 = R"(<kibboBig x="280" y="380"/> <kibboMini x="320" y="387"/>)";

TEST(Exit, ItsModeDecidesWhatComesOfTheHeroesArrival) {
    struct Case {
        std::string attributes;
        int announcements;
        bool won;
    };
    // Announcing and winning are separate: special 3 and 5 announce without a win, special 6 wins
    // without announcing, and id 4 with special 2 and 4 do neither.
    for (const Case& c : {Case{"", 1, true},
                          {"id='0'", 1, true},
                          {"id='4'", 0, false},
                          {"special='2'", 0, false},
                          {"special='3'", 1, false},
                          {"special='4'", 0, false},
                          {"special='5'", 1, false},
                          {"special='6'", 0, true}}) {
        SCOPED_TRACE(c.attributes);
        TestGame game(
            {.entry = 2, .level = GROUND + "<exit x='300' y='400' " + c.attributes + "/>" + TWO_HEROES_AT_300});
        int announcements = 0;
        // Declared after the counter and the game, so it is destroyed before both of them at the
        // end of each round.
        Owner listener;
        game.get("exit").listen(Exit::CAME_TO_EXIT, &listener, [&] { ++announcements; });
        game.wait(4);
        EXPECT_EQ(announcements, c.announcements);
        EXPECT_EQ(game.holds("entry = 3"), c.won);
    }
}

TEST(Exit, WorksOnlyOnceItShowsAndNeverHidesAgain) {
    TestGame game(
        {.entry = 2, .level = GROUND + "<exit x='300' y='400' id='4' delayVis='1' noDelay='1'/>" + TWO_HEROES_AT_300});
    auto& exit = game.get<Exit>("exit");
    exit.contactMySwitch(true, nullptr);
    // The off signal follows at once and must not cancel the showing. With delayVis at 1, nothing
    // is gained at 0.9 s, and at 0.9 + 0.2 = 1.1 s the entry is won.
    exit.contactMySwitch(false, nullptr);
    game.wait(0.9);
    EXPECT_FALSE(game.get<CharacterHero>("kibboBig").gainExit);
    game.wait(0.2);
    EXPECT_TRUE(game.holds("entry = 3"));
}

TEST(Exit, WaitsForTheLastHeroToLand) {
    TestGame game(
        {.level = GROUND + R"(<exit x="300" y="400"/> <kibboBig x="280" y="380"/> <kibboMini x="320" y="100"/>)"});
    // Big is at the exit throughout. At y 340 Mini is still in the air, some 47 above where he
    // comes to rest, so there must be no win yet.
    game.play("until kibboMini.y > 340 \n expect not won \n until won within 1");
}

TEST(Border, StopsAWalkerAndKillsAFaller) {
    TestGame game({.level = R"(<aNotThrough x="50" y="450" scaleX="4"/> <kibboBig x="100" y="380"/>)"});
    game.play("until idle");
    auto& big = game.get<CharacterHero>("kibboBig");
    big.go(Point{-100, 380});
    // Checked after every frame, since a jump that came back down would not show at the end.
    for (int frame = 0; frame < 60; ++frame) {
        game.frames(1);
        ASSERT_GT(big.x(), 15);
        ASSERT_GT(big.y(), 375) << "he tries to jump the border";
    }
    // The ground ends before x 500, so this walk takes him over its edge.
    game.play("click 500 390 \n until lost");
    EXPECT_EQ(big._frame, "angel");
    EXPECT_EQ(game.sounds().count("dead_sound"), 1);
}

TEST(Border, IsTheEntrysOwnOrTheWholeFrameAndNoneForAComic) {
    const struct {
        const char* world;
        const char* border;
    } cases[] = {
        {R"(<world backFrame="79">)", "border_for_all"},
        {R"(<world backFrame="79" border="">)", "border_for_all"},
        {R"(<world backFrame="79" border="border_except_left">)", "border_except_left"},
        {R"(<world backFrame="79" border="no_border">)", nullptr},
        {R"(<world backFrame="75" comix="true" border="border_for_all">)", nullptr},
    };
    // A null border stands for none at all. An empty attribute counts as a missing one and gives
    // the whole frame, while a comic gets none even if it names one.
    for (const auto& each : cases) {
        TestGame game({.level = std::string(each.world) + "<kibboBig x='100' y='380'/></world>"});
        std::size_t borders = 0;
        // Adds up the three kinds, so a second border beside the expected one fails as well.
        for (const char* tag : {"border_for_all", "border_except_right", "border_except_left"})
            borders += game.find(tag).size();
        EXPECT_EQ(borders, each.border ? 1u : 0u) << each.world;
        if (each.border) {
            EXPECT_EQ(game.find(each.border).size(), 1u) << each.world;
        }
    }
}

TEST(Solid, CannotBeJumpedThroughAsAPlainBlockCan) {
    for (const std::string tag : {"aNotThrough", "aBlock"}) {
        TestGame game(
            {.level = GROUND + "<" + tag + R"( x="300" y="340" scaleY="0.1"/> <kibboMini x="300" y="387"/>)"});
        // The click is 75 above Mini, at about y 312 and over the block at 340. Ending above 340
        // means that he passed through it and stands on top.
        game.play("until idle \n click kibboMini +0 -75 \n until idle");
        EXPECT_EQ(game.holds("kibboMini.y < 340"), tag == "aBlock");
    }
}

}  // namespace
}  // namespace kibbo
