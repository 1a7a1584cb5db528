#include <gtest/gtest.h>

#include <string>

#include "game/app/game.h"
#include "game/characters/character_other.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/lifts/moving_tank.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

/// A fruit tub whose source is at x 130, a gulper whose beak takes it at x 330, and a hero, on the given background.
std::string orchardOn(int backFrame) {
    return R"(<world backFrame=")" + std::to_string(backFrame) + R"(" title="orchard" showEffect="0">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <fruits x="130" y="200" id="1"/>
                <tank_fruit x="330" y="150" id="1"/>
                <duck_bill x="375" y="406" id="1" heKills="0" killing="0"/>
                <kibboBig x="60" y="410"/>
              </world>)";
}

/// Drives the tub by a wheel's steps until the gulper is gone or the frames run out.
void driveUntilFed(support::TestGame& game, MovingTank& tub, double step, int frames) {
    const auto& gulper = game.get<CharacterOther>("duck_bill");
    for (int frame = 0; frame < frames && !gulper.killed; ++frame) {
        tub.moveByControl(0, step);
        game.frames(1);
    }
    tub.moveByControl(0, 0);
    game.frames(1);
}

// An empty tub held at the beak feeds nothing; filled at its source and brought back, it feeds the gulper, who flies
// off with it. In the orchard (background 37) that wins two seconds later, and the same meal elsewhere wins nothing.
TEST(Orchard, TheGulperFedFromAFullTubWinsTwoSecondsLaterInTheOrchardOnly) {
    for (const int backFrame : {37, 36}) {
        SCOPED_TRACE(backFrame);
        support::TestGame game({.part = 2, .entry = 20, .level = orchardOn(backFrame)});
        game.play("until idle");
        auto& tub = game.get<MovingTank>("tank_fruit");
        const auto& gulper = game.get<CharacterOther>("duck_bill");
        driveUntilFed(game, tub, 0, 20);
        EXPECT_FALSE(tub.isFull());
        EXPECT_FALSE(gulper.killed) << "an empty tub";

        driveUntilFed(game, tub, -2.38, 100);
        EXPECT_TRUE(tub.isFull()) << "at its source, x " << tub.x();
        driveUntilFed(game, tub, 2.38, 100);
        ASSERT_TRUE(gulper.killed) << "the tub stopped at x " << tub.x();
        EXPECT_FALSE(tub.isFull());
        EXPECT_NEAR(tub.x(), 330, 5 + 2.38);
        EXPECT_EQ(game.sounds().count("papuas_eat"), 1);

        game.wait(1.9);
        EXPECT_FALSE(game.holds("won"));
        game.wait(0.3);
        EXPECT_EQ(game.holds("won"), backFrame == 37);
    }
}

// In the orchard itself the basket rides the rope as a moving body, so the wheel's fastest turn carries it 11/3 as far
// as a fixed basket: a couple of turns take it to the tree and a few more to the gulper, not the thirty that tired
// players out. A turn at that pace is 2 pi / 0.4, some 16 frames.
TEST(Orchard, AFewTurnsOfTheWheelFillTheBasketAndFeedTheGulper) {
    constexpr double FASTEST = 0.4 * 7 * 0.85;
    constexpr double FRAMES_A_TURN = 6.283 / 0.4;
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "web");
        support::TestGame game({.part = 2, .phone = phone, .entry = 20});
        game.play("until idle");
        auto& tub = game.get<MovingTank>("tank_fruit");
        const double start = tub.x();
        int frames = 0;
        for (; frames < 200 && !tub.isFull(); ++frames) {
            tub.moveByControl(0, -FASTEST);
            game.frames(1);
            if (frames == 4) {
                EXPECT_NEAR(start - tub.x(), 5 * FASTEST * 11 / 3, 2) << "the basket's pace";
            }
        }
        EXPECT_TRUE(tub.isFull());
        EXPECT_LT(frames, 3 * FRAMES_A_TURN) << "to the tree";

        const auto& gulper = game.get<CharacterOther>("duck_bill");
        for (frames = 0; frames < 300 && !gulper.killed; ++frames) {
            tub.moveByControl(0, FASTEST);
            game.frames(1);
        }
        EXPECT_TRUE(gulper.killed) << "the basket stopped at x " << tub.x();
        EXPECT_LT(frames, 7 * FRAMES_A_TURN) << "to the gulper";
    }
}

// Leaving, or starting afresh, while the fed gulper flies off: the attempt that was left is not won after all, and
// the next entry does not open.
TEST(Orchard, LeavingBeforeTheGulperIsGoneWinsNothing) {
    for (const bool phone : {false, true}) {
        for (const char* leave : {"key escape", "key r", "click pause_btn \n until paused \n click close_btn",
                                  "click pause_btn \n until paused \n click replay_btn"}) {
            SCOPED_TRACE(std::string(leave) + (phone ? " on a phone" : ""));
            support::TestGame game({.part = 2, .phone = phone, .entry = 20, .level = orchardOn(37)});
            game.play("until idle");
            game.get<CharacterOther>("duck_bill").die(nullptr);
            game.play(std::string("wait 1 \n ") + leave + " \n wait 0.1");
            const Watch<WorkZone> after = WorkZone::iAm;
            game.wait(5);
            EXPECT_EQ(Game::iAm->numberLevel, 20);
            EXPECT_EQ(WorkZone::iAm, after.get()) << "no attempt began after leaving";
            if (after) {
                EXPECT_EQ(after->levelComplete, WorkZone::Outcome::running)
                    << "the fresh attempt is not won by the old meal";
            }
        }
    }
}

}  // namespace
}  // namespace kibbo
