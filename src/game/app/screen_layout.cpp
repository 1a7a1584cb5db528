/*
 * Computes the layout from the two screen sides in either order, taking the longer one as the
 * width.
 */
#include "game/app/screen_layout.h"

#include <algorithm>
#include <cmath>

#include "game/frame/design_space.h"

namespace kibbo {
namespace {

constexpr double PHONE_RATIO = 1.5;
constexpr double TABLET_RATIO_LIMIT = 1.35;
constexpr double PHONE_ZOOM = 1024.0 / 960;

}  // namespace

ScreenLayout ScreenLayout::of(double width, double height, bool isWebLayout) {
    ScreenLayout layout{.sw = std::max(width, height), .sh = std::min(width, height)};
    const double k = layout.sw / DESIGN_WIDTH;
    layout.ratio = layout.sw / layout.sh;
    if (std::abs(layout.ratio - PHONE_RATIO) < 0.001) layout.ratio = PHONE_RATIO;
    layout.globalK = std::round(k * 1000) / 1000;
    // On 960 x 640, k is about 1.477 and the scaled height 738.5, so 98.5 stage pixels do not fit:
    // half of that is 33.33 design pixels.
    layout.up = std::floor((k * DESIGN_HEIGHT - layout.sh) * 100 / 2 / k) / 100;
    if (!isWebLayout && layout.ratio > TABLET_RATIO_LIMIT) {
        // Screens longer than 3:2 are zoomed less: a ratio of 2 gives 1.067 / 1.333 = 0.8.
        layout.scaleLevel = PHONE_ZOOM / std::max(1.0, layout.ratio / PHONE_RATIO);
    }
    return layout;
}

}  // namespace kibbo
