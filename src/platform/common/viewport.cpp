/*
 * Works out the size of a stage and its place in a picture; computed lengths are at least 1 pixel,
 * so `scale` is never zero.
 */
#include "platform/common/viewport.h"

namespace platform {
namespace {

constexpr double TALLEST_RATIO = 1.3;
constexpr double WIDEST_RATIO = 16.0 / 9;

int pixels(double length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

}  // namespace

Size stageSizeFor(bool isWebLayout, Size screen) {
    if (isWebLayout) return WEB_STAGE;
    // A 2400x1080 screen gives 1920x1080, a 1000x1000 one 1000x769.
    return {std::min(screen.width, pixels(screen.height * WIDEST_RATIO)),
            std::min(screen.height, pixels(screen.width / TALLEST_RATIO))};
}

Viewport::Viewport(Size stage, Size picture) {
    // The tighter side decides: a 650x500 stage in a 1920x1080 picture gets 2.16, so 1404x1080
    // pixels with bars 258 wide.
    const double fit = std::min(double(picture.width) / stage.width, double(picture.height) / stage.height);
    const int width = pixels(stage.width * fit);
    const int height = pixels(stage.height * fit);
    area = {(picture.width - width) / 2, (picture.height - height) / 2, width, height};
    scale = {double(width) / stage.width, double(height) / stage.height};
}

}  // namespace platform
