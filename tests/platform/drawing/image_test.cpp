#include "platform/pixels/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace platform {
namespace {

using engine::Matrix;
using engine::PixelRect;
using engine::Surface;

/// x * factor / 255, rounded: what blending a channel means.
std::uint32_t times(std::uint32_t x, std::uint32_t factor) {
    return std::uint32_t(std::lround(x * factor / 255.0));
}

std::uint32_t eachChannel(std::uint32_t pixel, auto change) {
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16, 24}) result |= change(pixel >> shift & 255, shift) << shift;
    return result;
}

/// A pixel laid on another, as the definition has it.
std::uint32_t laid(std::uint32_t source, std::uint32_t below, std::uint32_t opacity, Surface::Blend blend) {
    const std::uint32_t top = eachChannel(source, [&](std::uint32_t c, int) { return times(c, opacity); });
    if (blend == Surface::Blend::mask)
        return eachChannel(below, [&](std::uint32_t c, int) { return times(c, top >> 24); });
    return eachChannel(below,
                       [&](std::uint32_t c, int shift) { return (top >> shift & 255) + times(c, 255 - (top >> 24)); });
}

/// Runs of eight pixels that are clear, opaque or mixed, in no order, as the edges of figures give them; the runs do
/// not start where the lanes of a blit do.
Image patchwork(std::mt19937& dice, int width, int height) {
    Image image(width, height);
    std::uint32_t* pixels = image.edit();
    for (int i = 0; i < width * height; i += 8) {
        const int kind = int(dice() % 3);
        for (int j = i; j < std::min(i + 8, width * height); ++j) {
            const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : dice() % 256;
            const auto channel = [&] { return std::uint32_t(dice() % (alpha + 1)); };
            pixels[j] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
        }
    }
    return image;
}

// Blending passes over what is clear and copies what is opaque; the pixels must stay those of the definition, in
// every lane, at the end of a row and beyond the end of the image's row, faded or not, laid over or masking.
TEST(Image, BlitsAsEachPixelIsLaidOnTheOneBelow) {
    std::mt19937 dice(5);
    constexpr int WIDTH = 61, HEIGHT = 23;  // no multiple of the lanes
    const Image source = patchwork(dice, 45, 19);
    struct Case {
        double alpha;
        Surface::Blend blend;
        PixelRect area;
        int x, y;  ///< where the source's corner lies
    };
    for (const Case& blit : {
             Case{1, Surface::Blend::over, {0, 0, WIDTH, HEIGHT}, 3, 2},
             Case{1, Surface::Blend::over, {5, 1, 33, 9}, 5, 1},
             Case{1, Surface::Blend::over, {0, 0, WIDTH, HEIGHT}, 20, 4},  // reaching the image's right edge
             Case{0.6, Surface::Blend::over, {0, 0, WIDTH, HEIGHT}, 3, 2},
             Case{0.6, Surface::Blend::over, {0, 0, WIDTH, HEIGHT}, 19, 6},
             Case{0.01, Surface::Blend::over, {2, 3, 40, 12}, 0, 0},
             Case{1, Surface::Blend::mask, {0, 0, WIDTH, HEIGHT}, 16, 0},
             Case{0.6, Surface::Blend::mask, {0, 0, WIDTH, HEIGHT}, 7, 3},
         }) {
        Image target = patchwork(dice, WIDTH, HEIGHT);
        const std::vector<std::uint32_t> before(target.at(0, 0), target.at(0, HEIGHT));
        target.blit(source, Matrix::translation(blit.x, blit.y), blit.area, blit.alpha, blit.blend);
        const PixelRect laidOn = blit.area.intersection(source.bounds().moved(blit.x, blit.y));
        const auto opacity = std::uint32_t(std::lround(blit.alpha * 255));
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                const std::uint32_t below = before[std::size_t(y) * WIDTH + x];
                const bool inside = laidOn.intersection({x, y, 1, 1}) == PixelRect{x, y, 1, 1};
                const std::uint32_t wanted =
                    inside ? laid(*source.at(x - blit.x, y - blit.y), below, opacity, blit.blend) : below;
                ASSERT_EQ(*target.at(x, y), wanted)
                    << "at " << x << ", " << y << ", alpha " << blit.alpha << ", at " << blit.x << ", " << blit.y;
            }
    }
}

// Packed and unpacked again, an image has the same pixels, version and cover, whatever its runs: clear, equal or not,
// short or long, across rows and up to the last pixel. Where most of it is clear it takes a fraction of its bytes.
TEST(Image, UnpacksThePixelsThatItPacked) {
    std::mt19937 dice(5);
    for (int trial = 0; trial < 60; ++trial) {
        const int width = 1 + int(dice() % 70), height = 1 + int(dice() % 40), count = width * height;
        Image image(width, height);
        std::uint32_t* pixels = image.edit();
        for (int at = 0; at < count;) {
            const int length = std::min(1 + int(dice() % (dice() % 2 ? 6 : 150)), count - at);
            const int kind = int(dice() % 3);
            const std::uint32_t colour = dice() | 1;
            for (int i = at; i < at + length; ++i) pixels[i] = kind == 0 ? 0 : kind == 1 ? colour : dice() | 1;
            at += length;
        }
        const std::vector<std::uint32_t> before(image.at(0, 0), image.at(0, 0) + count);
        const std::uint64_t version = image.version();
        const Image::Cover cover = image.coverOf(image.bounds());
        EXPECT_LE(image.pack(), std::size_t(count) * 4);
        image.unpack();
        ASSERT_TRUE(std::equal(before.begin(), before.end(), image.at(0, 0))) << "in trial " << trial;
        EXPECT_EQ(image.version(), version);
        EXPECT_EQ(image.coverOf(image.bounds()), cover);
    }

    Image sparse(300, 200);
    std::uint32_t* pixels = sparse.edit();
    for (int y = 80; y < 120; ++y)
        for (int x = 100; x < 160; ++x) pixels[y * 300 + x] = x % 7 == 0 ? 0xFF102030 : 0x80402010 + x;
    const std::size_t bytes = sparse.pack();
    EXPECT_LT(bytes, 300 * 200 * 4 / 10);
    EXPECT_EQ(sparse.unpack(), 300 * 200 * 4 + bytes) << "the packed runs are kept";
    EXPECT_EQ(sparse.pack(), bytes);
    sparse.unpack();
    EXPECT_EQ(*sparse.at(105, 80), 0xFF102030);
    EXPECT_EQ(*sparse.at(101, 119), 0x80402010 + 101);
    EXPECT_EQ(*sparse.at(160, 119), 0);
    // A change makes the runs that were kept useless.
    sparse.edit()[0] = 0xFFFFFFFF;
    sparse.pack();
    sparse.unpack();
    EXPECT_EQ(*sparse.at(0, 0), 0xFFFFFFFF);
}

}  // namespace
}  // namespace platform
