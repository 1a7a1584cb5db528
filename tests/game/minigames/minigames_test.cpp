/*
 * Checks how a clock counts time in units, and how a projectile flies, lands and disappears. The
 * fixture is itself the minigame that the projectiles belong to: it gives them the length of a
 * tick and counts the hit checks they ask of it.
 */
#include <gtest/gtest.h>

#include "game/level/work_zone.h"
#include "game/minigames/cocos.h"
#include "game/minigames/minigame_clock.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

/// An empty level, and a minigame whose ticks last as long as the test says.
class Minigames : public testing::Test, public MinigameBase {
protected:
    double dRealFr() const override { return tickLength; }
    void checkHitBullet(Cocos&, Point) override { ++reports; }

    Ref<Cocos> launch(Point from, double degrees, double speed) {
        return Base::addChildExt(WorkZone::iAm, make<Cocos>("el_j10_vividItone", toRadians(degrees), speed, *this),
                                 from.x, from.y);
    }

    support::TestGame game{{.level = R"(<aBlock x="325" y="600"/>)"}};
    double tickLength = 2;
    int reports = 0;
};

TEST_F(Minigames, TheClockCountsAFirstTickAsOneAndAHitchAsFive) {
    MinigameClock clock;
    for (const auto& [waitMs, units] : {std::pair{700., 1.}, {48., 2.}, {0., 0.}, {1000., 5.}}) {
        game.runtime().advance(waitMs);
        clock.tick();
        EXPECT_NEAR(clock.dRealFrames, units, 1e-6) << waitMs;
    }
    // The ticks above add up to 1 + 2 + 0 + 5 = 8, so the deadline is 8 + 216 = 224.
    EXPECT_NEAR(clock.deadlineAfter(9), 8 + 9 * 24, 1e-6);
}

TEST_F(Minigames, AProjectileDropsByItsTicksAndLeavesTheFieldWithoutAReport) {
    const Ref<Cocos> stone = launch({550, 100}, 0, 10);
    game.frames(5);
    EXPECT_DOUBLE_EQ(stone->x(), 650);
    // Speed 10 in ticks of 2 makes 20 px a frame across; the drops grow as squares, 55 * 0.04 =
    // 2.2 px in five frames.
    EXPECT_NEAR(stone->y(), 100 + (1 + 4 + 9 + 16 + 25) * 0.04, 1e-9);
    game.frames(3);
    EXPECT_EQ(stone->parent(), nullptr);
    // Eight frames have run, but those spent beyond the field's edge report nothing.
    EXPECT_EQ(reports, 5);
}

TEST_F(Minigames, ALandedProjectileReportsOnceMoreAndLiesForAWhile) {
    Cocos::MAX_Y_SOUND = "arrow_ground_j";
    const Ref<Cocos> arrow = launch({300, 400}, 90, 10);
    arrow->maxY = 450;
    arrow->moveRotation = true;
    arrow->visAfter = 0.1;
    game.frames(1);
    EXPECT_FALSE(arrow->visible);

    // Falling 20 px a frame from 400, it passes 450 in the third frame and is set back to it; the
    // 119 frames of lying there add no report.
    game.frames(2 + 119);
    EXPECT_TRUE(arrow->visible && arrow->parent());
    EXPECT_EQ(arrow->y(), 450);
    EXPECT_NEAR(arrow->rotation(), 90, 1e-6);
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(game.sounds().count("arrow_ground_j"), 1);
    game.frames(13);
    EXPECT_EQ(arrow->parent(), nullptr);
}

}  // namespace
}  // namespace kibbo
