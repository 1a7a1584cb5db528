/*
 * Checks how a window or screen size turns into a stage area, and how elapsed milliseconds turn
 * into game frames.
 */
#include "platform/common/viewport.h"

#include <gtest/gtest.h>

#include "platform/common/pacing.h"

namespace platform {
namespace {

TEST(Viewport, KeepsTheProportionsWithBarsAndMapsThePointerBack) {
    // The smaller of 2000 / 650 and 1000 / 500 sets the scale, here 2, which leaves (2000 - 1300)
    // / 2 = 350 at each side.
    const Viewport wide(WEB_STAGE, {2000, 1000});
    EXPECT_EQ(wide.area, (engine::PixelRect{350, 0, 1300, 1000}));
    EXPECT_EQ(wide.toStage({1650, 500}), (engine::Point{650, 250}));
    EXPECT_EQ(Viewport(WEB_STAGE, {325, 1000}).area, (engine::PixelRect{0, 375, 325, 250}));
}

TEST(Viewport, APhonesStageIsItsScreenUnlessThatIsTooWideOrTall) {
    const std::pair<Size, Size> cases[] = {
        {{960, 540}, {960, 540}}, {{1024, 768}, {1024, 768}}, {{1170, 540}, {960, 540}}, {{650, 1200}, {650, 500}}};
    for (const auto& [screen, stage] : cases) EXPECT_EQ(stageSizeFor(false, screen), stage);
}

TEST(Pacing, TheGameKeepsUpWithSlowPicturesButDoesNotRaceAfterAStall) {
    engine::Runtime runtime({}, 650, 500, 1);
    // Ten pictures of 101 ms give 24 frames, which is no whole number for each picture, so
    // fractions have to carry over between calls.
    for (int picture = 0; picture < 10; ++picture) followRealTime(runtime, 101);
    EXPECT_EQ(runtime.frameCount(), 24U);
    followRealTime(runtime, 60'000);
    EXPECT_LE(runtime.frameCount(), 24U + 3);
}

}  // namespace
}  // namespace platform
