#include "engine/display/render/raster_cache.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A long loop fills the room for rasters that are not on show. Then something starts to move, and passes through the
// same four places among the pixels again and again: those four stay, and the loop still finds some of its poses.
TEST(RasterCache, WhenRoomIsShortWhatWasOnShowLatelyStays) {
    constexpr PixelRect AREA{0, 0, 100, 100};
    constexpr std::size_t SPARE = 20 * (100 * 100 * 4 + 512);
    RasterCache cache;
    int placesPainted = 0, posesPainted = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const std::uint64_t pose = 100 + frame % 30;
        if (!cache.find(pose)) {
            cache.add(pose, {nullptr, AREA});
            posesPainted += frame >= 100;
        }
        if (frame >= 60) {
            const std::uint64_t place = 1 + frame % 4;
            if (!cache.find(place)) {
                cache.add(place, {nullptr, AREA});
                placesPainted += frame >= 64;
            }
        }
        cache.endFrame(SPARE);
        ASSERT_LE(cache.bytes(), SPARE + 2 * (100 * 100 * 4 + 512)) << "in frame " << frame;
    }
    EXPECT_EQ(placesPainted, 0);
    EXPECT_LT(posesPainted, 500);
}

}  // namespace
}  // namespace engine
