#include "engine/display/render/raster_cache.h"

#include <gtest/gtest.h>

#include <utility>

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

/// A raster that takes a tenth of its bytes packed, and says whether it is.
class Packable final : public Surface {
public:
    Packable() : Surface(100, 100) {}
    void clear(const PixelRect&, Colour) override {}
    void fill(std::span<const Figure* const>, const Matrix&, const ColourTransform&, bool) override {}
    void write(std::string_view, const Font&, const Matrix&, Colour) override {}
    void blit(const Surface&, const Matrix&, const PixelRect&, double, Blend) override {}
    void glowBehind(const Filter&, int, int) override {}
    std::size_t pack() override {
        EXPECT_FALSE(std::exchange(packed, true)) << "packed twice";
        return 100 * 100 * 4 / 10;
    }
    std::size_t unpack() override {
        packed = false;
        return 100 * 100 * 4;
    }

    bool packed = false;
};

// A loop of thirty poses fits the room only packed, beside rasters that are painted once: after the first round none
// of the poses is painted again, and every raster that is found has been unpacked.
TEST(RasterCache, PacksWhatDoesNotFitAsItIs) {
    constexpr PixelRect AREA{0, 0, 100, 100};
    constexpr std::size_t RASTER = 100 * 100 * 4 + 512, SPARE = 20 * RASTER;
    RasterCache cache;
    int posesPainted = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const std::uint64_t pose = 100 + frame % 30;
        const Raster* raster = cache.find(pose);
        if (!raster) {
            raster = &cache.add(pose, {std::make_unique<Packable>(), AREA});
            posesPainted += frame >= 30;
        }
        ASSERT_FALSE(static_cast<const Packable&>(*raster->surface).packed) << "in frame " << frame;
        if (frame % 10 == 0) cache.add(1000 + frame, {std::make_unique<Packable>(), AREA});
        cache.endFrame(SPARE);
        ASSERT_LE(cache.bytes(), SPARE + 2 * RASTER) << "in frame " << frame;
    }
    EXPECT_EQ(posesPainted, 0);
}

}  // namespace
}  // namespace engine
