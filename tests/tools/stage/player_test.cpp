/*
 * Runs scripts against small levels and checks what the player does with targets, conditions,
 * blocks, failures and deliberate inaccuracy. Presses are recorded at the stage itself, so the
 * tests see where and when a click really arrived. The last test plays whole attempts and checks
 * the verdict on how they ended.
 */
#include <gmock/gmock.h>

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "stage/script/finder.h"
#include "stage/script/playthrough.h"
#include "support/test_game.h"

namespace stage {
namespace {

using engine::Point;
using support::TestGame;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A floor, two small blocks that share the id 2, and a hero. The order matters to the targets
// below: the right block of the pair comes first, and the left one is third and last of all
// blocks.
constexpr const char* YARD = R"(
    <aBlock x="325" y="470" scaleX="7" scaleY="1" id="1"/>
    <aBlock x="600" y="200" scaleX="0.5" scaleY="0.2" id="2"/>
    <aBlock x="50" y="220" scaleX="0.5" scaleY="0.2" id="2"/>
    <kibboBig x="100" y="390"/>)";

/// Notes the presses that reach the stage, in the level's coordinates.
struct Presses : engine::Owner {
    // Needs a running game, since it listens on the current stage, and so is created after the
    // TestGame. The stage point is converted to level coordinates, which makes the results
    // comparable between layouts.
    Presses() {
        engine::runtime().stage().listen(engine::MOUSE_DOWN, this, [this](engine::MouseEvent& event) {
            places.push_back(designSpace().globalToLocal(event.stagePoint));
            times.push_back(engine::now());
        });
    }

    std::vector<Point> places;
    std::vector<double> times;
};

TEST(Player, TargetsAreTheLevelsCoordinatesInEitherLayout) {
    // Numbers in brackets count from 1, and a pair at the end is an offset: the third block at
    // (50, 220) with +10 -20 gives (60, 200). The last case takes x from the rightmost block and y
    // from the last one: (600 - 5, 220 + 0).
    const std::pair<const char*, Point> cases[] = {{"300 250", {300, 250}},
                                                   {"aBlock#2", {600, 200}},
                                                   {"aBlock[3] +10 -20", {60, 200}},
                                                   {"aBlock#2[left]", {50, 220}},
                                                   {"aBlock[right].x aBlock[last].y -5 0", {595, 220}}};
    for (const bool phone : {false, true}) {
        TestGame game({.phone = phone, .level = YARD});
        Presses presses;
        for (const auto& [target, place] : cases) {
            game.play(std::string("click ") + target);
            EXPECT_LT((presses.places.back() - place).length(), 1) << target << (phone ? " on a phone" : "");
        }
    }
}

TEST(Player, ConditionsReadTheGame) {
    // The level is played in place of entry 5, which the condition on the entry below relies on.
    TestGame game({.entry = 5, .level = YARD});
    game.play("until idle \n click 300 400 \n expect not idle and kibboBig.state = go \n until kibboBig still");
    // The blocks stand at y 470, 200 and 220, so some but not all are above 210. The level has no
    // ghost, which makes its count 0 and "gone" true.
    for (const char* truth : {"kibboBig near 300 400", "selected.label = stand", "every hero.x > aBlock#1.x - 60",
                              "aBlock.count = 3 and ghost.count = 0", "any aBlock.y < 210", "not every aBlock.y < 210",
                              "won or lost or screen = level and entry = 5", "ghost gone and aBlock#3 gone", "web",
                              "kibboBig touches aBlock", "btnPause_new visible and btnPlay hidden", "time > 1"}) {
        EXPECT_TRUE(game.holds(truth)) << truth;
    }
    // A comparison with an object that does not exist is false, even with "!=", and "every" is
    // false when there is nothing to check. The hero stands near x 300, about 200 away from the
    // point 100 400 and thus outside the 50 allowed.
    for (const char* untruth : {"ghost.x < 1000", "ghost.label != a", "every ghost hidden", "paused", "phone",
                                "kibboBig touches aBlock#2", "kibboBig near 100 400 by 50", "web and won"}) {
        EXPECT_FALSE(game.holds(untruth)) << untruth;
    }
}

// A level may drop its heroes in from above, as the cage does on the beach; until they land they take no order.
TEST(Player, IdleWaitsForHeroesWhoDropIn) {
    for (const bool phone : {false, true}) {
        TestGame game({.part = 1, .phone = phone, .level = R"(<aBlock x="325" y="470" scaleX="7" scaleY="1"/>
                                                              <kibboBig x="100" y="300"/>)"});
        // The hero starts at y 300 and comes to rest near 400. Had the wait ended too early, the
        // height would still be smaller.
        game.play("until idle");
        EXPECT_EQ(game.get<kibbo::Character>("kibboBig").state(), "stand") << (phone ? "phone" : "web");
        EXPECT_NEAR(game.get("kibboBig").y(), 400, 3) << (phone ? "phone" : "web");
    }
}

TEST(Player, WhatDrawsNothingIsHiddenYetCanBeClicked) {
    // A caption waits for its switch with its picture hidden; an unseen ladder stands in front of a painted one.
    TestGame game({.level = std::string(YARD) + R"(<aLadder x="300" y="340"/>
        <tip x="150" y="100" colorVar="-1" text="Now"/> <tip x="250" y="150" colorVar="-1" id="7" vis="0" text="Later"/>)"});
    game.wait(1);  // the first fades in
    for (const char* truth : {"tip[left] visible", "tip[right] hidden", "aLadder hidden"}) {
        EXPECT_TRUE(game.holds(truth)) << truth;
    }
    Presses presses;
    // The ladder counts as hidden, yet a click on it must arrive as a press at its place.
    game.play("click aLadder");
    ASSERT_EQ(presses.places.size(), 1U);
    EXPECT_NEAR(presses.places.back().x, 300, 10);
}

TEST(Player, BlocksRepeatAndChoose) {
    TestGame game({.level = YARD});
    Presses presses;
    // The default layout is web, so the middle branch runs twice. The loop after it contains no
    // step that takes time; if its turns did not let time pass by themselves, the condition would
    // stay true for good.
    game.play(R"(
        repeat 2
            if phone
                click 200 100
            else if web
                click 300 100
            else
                click 400 100
            end
        end
        while time < 3  # a turn that does nothing still lets time pass
            if lost
            end
        end)");
    EXPECT_EQ(presses.places, (std::vector<Point>{{300, 100}, {300, 100}}));
    EXPECT_TRUE(game.holds("time >= 3 and time < 3.1"));
}

TEST(Player, AStepThatFailsNamesItsLineAndWhatItSaw) {
    TestGame game({.level = YARD});
    // A message holds the line, the step and the reason, followed by what the player saw. In the
    // first case the failing step is on the second line. The hero gets no order and stays near x
    // 100, so 600 is out of reach within the 2 seconds.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\nuntil kibboBig.x > 600 within 2",
         ":2: until kibboBig.x > 600 within 2: gave up after 2 s\n  kibboBig at 10"},
        {"expect ghost exists", ":1: expect ghost exists: it is not so\n  there is no ghost"},
        {"click btnPlay", ":1: click btnPlay: the target is out of sight"}};
    for (const auto& [script, message] : cases) {
        // The outer parentheses keep the macro from splitting its argument at the comma in the
        // capture list.
        EXPECT_THAT(([&, script = script] { game.play(script); }), ThrowsMessage<StepFailure>(HasSubstr(message)));
    }
}

TEST(Player, ASloppyHandIsOffByUpToThreePixelsAndLateByUpTo150Ms) {
    TestGame game({.level = YARD});
    Presses presses;
    // A player of its own, given a number to make its hand sloppy, acts on the game that is
    // already running.
    Player(7).play(parseScript("repeat 60 \n click 300 100 \n end", "s"));
    double worstMiss = 0;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < presses.places.size(); ++i) {
        worstMiss = std::max(worstMiss, (presses.places[i] - Point{300, 100}).length());
        gaps.push_back(presses.times[i] - presses.times[i - 1]);
    }
    // The lower bound matters as well: over 60 clicks the hand must come close to its limit, not
    // merely stay within it.
    EXPECT_THAT(worstMiss, testing::AllOf(testing::Gt(2.5), testing::Le(3)));
    const auto [shortest, longest] = std::minmax_element(gaps.begin(), gaps.end());
    // The fixed time between two clicks cancels out in the subtraction, leaving just the spread of
    // the delays.
    EXPECT_THAT(*longest - *shortest, testing::AllOf(testing::Gt(100), testing::Le(150)));
}

TEST(Playthrough, SeesTheEndOfAnAttemptThatIsReplacedAtOnce) {
    const std::pair<void (*)(), Outcome> cases[] = {
        {[] { kibbo::WorkZone::iAm->onCompleteLevel(true, 0); }, Outcome::Won},
        {[] { kibbo::WorkZone::iAm->onLoose(); }, Outcome::Lost},
        {[] { kibbo::WorkZone::iAm->onRestart(); }, Outcome::Undecided}};
    for (const auto& [end, outcome] : cases) {
        TestGame game({.level = YARD});
        const engine::Owner test;
        // Ends the attempt after about one second, in the middle of the script's long wait.
        game.runtime().clock.callLater(test, 1010, end);
        Player player;
        const Verdict verdict = playEntry(player, parseScript("wait 100", "s"), 5);
        EXPECT_EQ(verdict.outcome, outcome);
        // A win or a loss stops the play at about 1 second. A restart decides nothing, so play
        // goes on to the limit of 5.
        EXPECT_NEAR(verdict.seconds, outcome == Outcome::Undecided ? 5 : 1, 0.1);
    }
}

}  // namespace
}  // namespace stage
