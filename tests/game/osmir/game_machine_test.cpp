/*
 * Checks the machine that takes kibboBig away at entry 14, the train sounds at entry 16 and the
 * pet care game at entry 15. The first tests drive whole entries or a small level written in
 * place. The PetCare tests press keys through give and read the outcome from progress, the label
 * of kibbo_mc and the frames of the indicators.
 */
#include <gtest/gtest.h>

#include "game/worlds/osmir/pet_care/mini_game_tamagochi_osmir.h"
#include "support/test_game.h"

namespace {

using support::TestGame;

TEST(GameMachine, StopsEverybodyAndTakesBigFromWhereHeStands) {
    TestGame game({.entry = 14});
    game.play("until idle \n click kibboBig \n click 600 410 \n until j11_eyes_hello.label = on");
    // After 0.9 seconds everybody has stopped but Big is still himself. By 2.8 seconds, with the
    // next wait added, j11_kibboBigTaking has replaced him.
    game.wait(0.9);
    EXPECT_TRUE(game.holds("every hero.state = stand and kibboBig visible and j11_kibboBigTaking gone"));
    EXPECT_NEAR(game.get("kibboBig").x(), game.get("generator").x(), 12);

    game.wait(1.9);
    // The win comes before the change of entry: 14 must still be open here, and 15 follows within
    // half a second.
    EXPECT_TRUE(game.holds("won and entry = 14 and kibboBig hidden and j11_kibboBigTaking.count = 1"));
    game.play("until entry = 15 within 0.5");
    EXPECT_EQ(game.sounds().count("tamagochi_hallo_j"), 1);
    EXPECT_EQ(game.sounds().count("tamagochi_hand_j"), 1);
}

TEST(GameMachine, BigHurriesToTheHandFromBehindHisFriends) {
    // Big starts at x 180 and the generator stands at 292 430, with kibboMini in between. The
    // figure that replaces him must appear below x 190, where he stood, and reach the generator
    // 0.7 seconds later.
    TestGame game({.level = R"(<aNotThrough x="325" y="480" scaleX="8"/> <kibboBig x="180" y="410"/>
                               <kibboMini x="330" y="417"/> <j11_eyes_hello x="430" y="140" id="1" onlyOn="1" autoOn="1"/>
                               <generator x="292" y="430" id="1" generates="j11_kibboBigTaking" delay="999"/>)"});
    game.play(
        "until j11_kibboBigTaking exists \n expect big_mc.x < 190 \n wait 0.7 \n expect big_mc near 292 430 by 1");
}

TEST(GameMachine, EachTrainIsHeardOnce) {
    TestGame game({.entry = 16});
    game.wait(15);
    EXPECT_EQ(game.sounds().count("monorail_train_j"), 2);
}

// GoogleTest builds the fixture anew for each test, so each begins with a fresh entry 15 and a
// progress of 1.
class PetCare : public testing::Test {
protected:
    int progress() { return game.get<kibbo::MiniGameTamagochiOsmir>("minigameTamagochiOsmir").progress(); }
    bool shows(const std::string& label) { return game.holds("kibbo_mc.label = " + label); }

    /// Presses a key and watches the action to its end.
    void give(const std::string& action) {
        // The label is expected right after the click, so a key that is ignored fails here instead
        // of being waited for.
        game.play("click " + action + "_btn \n expect kibbo_mc.label = " + action);
        game.play("until kibbo_mc.label != " + action);
        // The caller's checks thus run one tick after the action's label has gone.
        game.frames(1);
    }

    TestGame game{{.entry = 15}};
};

TEST_F(PetCare, UnaskedCareCountsOnlyInItsTurn) {
    give("sleep");  // does not follow the meal with which he begins
    EXPECT_EQ(progress(), 1);
    EXPECT_TRUE(shows("static"));
    // The uncounted sleep left progress at 1, and this meal makes it 2. The indicator stands one
    // frame ahead, at 3.
    give("eat");
    EXPECT_EQ(progress(), 2);
    EXPECT_TRUE(game.holds("indicator_mc.frame = 3"));
}

TEST_F(PetCare, AWrongAnswerCostsNothingAndKeysWaitForTheAnimation) {
    // He may ask for either of two things; sleep, given below, answers neither, so the test does
    // not depend on which it is.
    game.play("until kibbo_mc.label = want_wash or kibbo_mc.label = want_play within 2");
    game.wait(4.5);  // the action outlasts the time for the answer
    give("sleep");
    // Pressed while he is still unhappy, this key must change neither the label nor the progress.
    game.play("click eat_btn");
    EXPECT_TRUE(shows("unhappy"));
    EXPECT_EQ(progress(), 1);
    game.play("until kibbo_mc.label = want_eat within 2");
}

TEST_F(PetCare, AFullBarMakesHimGrowAndLightsAStarAndTheSecondWins) {
    EXPECT_TRUE(game.holds("rounds_mc.frame = 1"));
    // Three steps fill the bar. He begins with 1, so wash and sleep are enough, and progress then
    // goes back to 0.
    give("wash");
    give("sleep");
    EXPECT_TRUE(shows("grow1") && game.holds("rounds_mc.frame = 2"));
    game.play("until kibbo_mc.label = static");
    EXPECT_EQ(progress(), 0);
    EXPECT_DOUBLE_EQ(game.get("kibbo_mc").scaleX(), 1.15);

    // The second round starts from 0, so these two bring it to 2 and the wash below is the third
    // step that wins.
    for (const char* action : {"eat", "play"}) give(action);
    EXPECT_FALSE(game.holds("won"));
    EXPECT_TRUE(game.holds("rounds_mc.frame = 2"));  // the star stays alight while the bar fills again
    give("wash");
    EXPECT_TRUE(game.holds("won and rounds_mc.frame = 3") && shows("grow2"));
}

TEST_F(PetCare, TwoMissedWishesLoseAndTheGameStartsAfresh) {
    // The first missed wish takes progress from 1 to 0; the second, with nothing left, is fatal.
    game.play("until kibbo_mc.label = unhappy within 7.2");
    EXPECT_EQ(progress(), 0);
    game.play("until kibbo_mc.label = die within 7.2 \n click eat_btn \n wait 1.5");
    EXPECT_TRUE(shows("die") && !game.holds("lost"));
    // The restart stays at entry 15 and gives back the starting progress of 1, not the 0 he died
    // with.
    game.play("until lost within 1 \n until kibbo_mc.label = static within 3");
    EXPECT_TRUE(game.holds("entry = 15"));
    EXPECT_EQ(progress(), 1);
}

}  // namespace
