/*
 * Plays attempts at one cliff level through a scripted game and checks what follows a win, a loss,
 * a pause or a forced fade. The fixture's parameter runs its tests in both layouts, phone and web.
 * walkTo gives the hero his command, the script then runs the world to its outcome, and
 * timeToNextAttempt measures how long the old WorkZone lives on. The game starts at entry 2, so a
 * level number of 3 means that it went on, and 2 that it stayed.
 */
#include <gmock/gmock.h>

#include "game/app/game.h"
#include "game/level/work_zone.h"
#include "support/test_game.h"

namespace {

using namespace kibbo;
using support::TestGame;

/// The hero wins by walking right, and falls to his death by walking left.
constexpr const char* CLIFF = R"(<world backFrame="79" sound_fon="fon_forest_stereo">
  <aNotThrough x="450" y="450" scaleX="5"/> <exit x="600" y="400"/> <kibboBig x="300" y="378"/>
  <aBlockR x="640" y="-100" scaleX="0.1" scaleY="0.1" myDensity="1"/></world>)";

class Attempt : public testing::TestWithParam<bool> {
protected:
    void walkTo(int x) {
        game.play("until idle \n wait 1 \n click kibboBig \n wait 0.6 \n click " + std::to_string(x) + " 385");
    }

    /// Milliseconds until the attempt has been replaced.
    double timeToNextAttempt() {
        // The watch is taken before the wait and goes empty with its attempt. Reading
        // WorkZone::iAm again in the loop would find the next attempt and never end before the
        // limit.
        const Watch<WorkZone> attempt = WorkZone::iAm;
        const double start = now();
        while (attempt && now() - start < 10000) game.runtime().advance(1);
        // An attempt that is not replaced gives about 10000 here, which fails the caller's check
        // instead of hanging the test.
        return now() - start;
    }

    TestGame game{{.phone = GetParam(), .entry = 2, .level = CLIFF}};
};

TEST_P(Attempt, AWinOpensTheNextEntryAfterTheHeroesHaveCheered) {
    walkTo(600);
    game.play("until won");
    // A loss reported after the win must change nothing: the wait stays at 1300 ms instead of the
    // 2500 of a loss, the entry still advances, and no losing sound is heard.
    WorkZone::iAm->onLoose();
    EXPECT_NEAR(timeToNextAttempt(), 1300, 45);
    EXPECT_EQ(Game::iAm->numberLevel, 3);
    EXPECT_EQ(game.sounds().count("kibb_loser1"), 0);
}

TEST_P(Attempt, ALossStartsTheSameEntryAfresh) {
    // The handle is taken before the loss, so the last check shows that this same sound plays on
    // through the restart.
    const SoundHandle ambience = Game::iAm->sound_fon;
    walkTo(60);
    game.play("until lost");
    EXPECT_NEAR(timeToNextAttempt(), 2500, 45);
    EXPECT_EQ(Game::iAm->numberLevel, 2);
    EXPECT_NEAR(game.get("kibboBig").x(), 300, 1);
    EXPECT_TRUE(ambience->isPlay());
}

TEST_P(Attempt, LeavingAfterAWinStaysOnTheMap) {
    walkTo(600);
    game.play("until won \n key escape \n wait 30");
    EXPECT_TRUE(game.holds("screen = map"));
    EXPECT_EQ(Game::iAm->numberLevel, 2);
}

TEST_P(Attempt, ThePauseStopsTheWorldUntilItIsResumedOrReplayed) {
    game.play("wait 0.8 \n click pause_btn \n until paused \n wait 0.1");
    // The loose block serves as the clock of the world: it falls while time runs, so an unchanged
    // y means that physics stood still.
    const double y = game.get("aBlockR").y();
    game.play("wait 2 \n click 500 385 \n wait 2");
    EXPECT_EQ(game.get("aBlockR").y(), y);

    game.play("click continue_btn \n wait 2");
    EXPECT_GT(game.get("aBlockR").y(), y);
    EXPECT_NEAR(game.get("kibboBig").x(), 300, 1) << "a press in the pause is no command";

    game.play("click pause_btn \n until paused \n click replay_btn \n wait 0.3");
    EXPECT_FALSE(game.holds("paused"));
    // The block starts at y -100, so a negative y after 0.3 seconds shows a level built anew.
    EXPECT_LT(game.get("aBlockR").y(), 0);
    game.play("wait 1 \n click pause_btn \n until paused \n click close_btn \n until screen = map");
}

TEST_P(Attempt, FadingOutLeadsOnWithoutTheWait) {
    game.wait(1);
    WorkZone::iAm->fadeOutExit(true);
    // The fade replaces the 1300 ms wait of an ordinary win.
    EXPECT_NEAR(timeToNextAttempt(), GetParam() ? 300 : 500, 45);
    EXPECT_EQ(Game::iAm->numberLevel, 3);
}

/// Leaving, replaying or restarting in the wait after a win: the next entry must not open all the same.
TEST(AWonAttempt, TakesWhatItScheduledAlongWhicheverWayItIsLeft) {
    for (const bool phone : {false, true}) {
        for (const char* leave :
             {"key 9", "wait 1.2 \n key escape", "click pause_btn \n until paused \n click close_btn", "key r",
              "click pause_btn \n until paused \n click replay_btn"}) {
            SCOPED_TRACE(std::string(leave) + (phone ? " on a phone" : ""));
            TestGame game{{.phone = phone, .entry = 2, .level = CLIFF}};
            game.play("until idle \n wait 1 \n click kibboBig \n wait 0.6 \n click 600 385 \n until won");
            game.play(std::string(leave) + " \n wait 0.1");
            // Whatever attempt exists 0.1 seconds after leaving, or none, must still be the
            // current one 30 seconds later, long after the win's own wait has run out.
            const Watch<WorkZone> after = WorkZone::iAm;
            game.wait(30);
            EXPECT_EQ(Game::iAm->numberLevel, 2);
            EXPECT_EQ(WorkZone::iAm, after.get()) << "no attempt began after leaving";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Attempt, testing::Bool(), [](auto& test) { return test.param ? "phone" : "web"; });

}  // namespace
