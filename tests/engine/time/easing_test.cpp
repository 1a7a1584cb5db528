/*
 * Checks the easing curves at known points, at and beyond both ends, and by fine sampling of the
 * two that do not simply rise to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/time/easing.h"

namespace {

using engine::ease;
using engine::Easing;

constexpr Easing NAMED[] = {Easing::linear,      Easing::easeOutCubic,   Easing::easeInQuad,
                            Easing::easeOutBack, Easing::easeInOutCubic, Easing::easeOutBounce};

TEST(Easing, TheNamedCurvesPassWhereTheirNamesSay) {
    struct Case {
        Easing easing;
        double t, share;
    };
    // The shares follow from the formulas: 1 - 0.5³ = 0.875 for the cubic ease-out, and 4 * 0.25³
    // = 0.0625 for the first half of the cubic in-out.
    const Case cases[] = {
        {Easing::linear, 0.3, 0.3},           {Easing::easeInQuad, 0.5, 0.25},
        {Easing::easeOutCubic, 0.5, 0.875},   {Easing::easeInOutCubic, 0.25, 0.0625},
        {Easing::easeInOutCubic, 0.5, 0.5},   {Easing::easeInOutCubic, 0.75, 0.9375},
        {Easing::easeOutBack, 0.5, 1.087698}, {Easing::easeOutBounce, 0.5, 0.765625},
    };
    for (const Case& each : cases) {
        EXPECT_NEAR(ease(each.easing, each.t), each.share, 1e-6) << int(each.easing) << " at " << each.t;
    }
    for (Easing easing : NAMED) {
        // Times outside 0 to 1 are held at the ends, where the result must be exact.
        for (double t : {-1.0, 0.0}) EXPECT_EQ(ease(easing, t), 0) << int(easing);
        for (double t : {1.0, 2.0}) EXPECT_EQ(ease(easing, t), 1) << int(easing);
    }
}

TEST(Easing, BackOvershootsByATenthAndBounceTouchesDownWithoutJumps) {
    constexpr int STEPS = 10000;
    double highest = 0, widestJump = 0, previous = 0;
    for (int i = 1; i <= STEPS; ++i) {
        const double t = double(i) / STEPS, bounce = ease(Easing::easeOutBounce, t);
        highest = std::max(highest, ease(Easing::easeOutBack, t));
        widestJump = std::max(widestJump, std::abs(bounce - previous));
        previous = bounce;
        EXPECT_LE(bounce, 1 + 1e-12);
    }
    EXPECT_NEAR(highest, 1.1, 1e-3);
    // The steepest slope of the bounce is 5.5, or 0.00055 a sample, so a larger change would mean
    // a gap between two arcs.
    EXPECT_LT(widestJump, 0.002);
    // The arcs meet at these times, where the curve touches 1.
    for (double touch : {1 / 2.75, 2 / 2.75, 2.5 / 2.75}) EXPECT_NEAR(ease(Easing::easeOutBounce, touch), 1, 1e-9);
}

}  // namespace
