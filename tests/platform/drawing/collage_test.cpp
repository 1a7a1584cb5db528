#include "platform/pixels/collage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

namespace platform {
namespace {

using engine::Matrix;
using engine::PixelRect;

TEST(Workers, RunEachTaskOnceWhateverTheirNumber) {
    for (const int helpers : {0, 1, 3}) {
        Workers workers(helpers);
        for (const int count : {0, 1, 2, 68, 1000}) {
            std::vector<std::atomic<int>> runs(count);
            for (int batch = 0; batch < 50; ++batch) workers.share(count, [&](int i) { ++runs[i]; });
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(runs[i], 50) << helpers << " helpers, task " << i << " of " << count;
        }
    }
}

/// Translucent blocks of random colours, in premultiplied pixels.
Image blocks(std::mt19937& dice, int width, int height) {
    Image image(width, height);
    std::uint32_t* pixels = image.edit();
    for (int block = 0; block < 12; ++block) {
        const int x = int(dice() % width), y = int(dice() % height), w = int(dice() % 90) + 1, h = int(dice() % 90) + 1;
        const std::uint32_t alpha = dice() % 3 == 0 ? 255 : dice() % 256;
        const auto channel = [&] { return std::uint32_t(dice() % (alpha + 1)); };
        const std::uint32_t pixel = alpha << 24 | channel() << 16 | channel() << 8 | channel();
        for (int row = y; row < std::min(y + h, height); ++row)
            std::fill_n(pixels + row * width + x, std::min(w, width - x), pixel);
    }
    return image;
}

// Rows of cells are painted at once on several threads. Whatever crosses the seams between them, at the right edge
// above all, must come out as it does on one thread, frame after frame.
TEST(Collage, SharedOutAmongThreadsPaintsWhatOneThreadPaints) {
    constexpr int WIDTH = 1404, HEIGHT = 1080;  // no multiple of the lanes
    std::mt19937 dice(11);
    std::vector<Image> sources;
    for (int i = 0; i < 16; ++i) sources.push_back(blocks(dice, 150 + int(dice() % 400), 100 + int(dice() % 300)));
    // Veils across the whole width, which every row blends at both of its ends.
    for (int i = 0; i < 16; ++i) {
        Image& veil = sources.emplace_back(WIDTH + 20, 200 + int(dice() % 600));
        std::fill_n(veil.edit(), (WIDTH + 20) * veil.height(), 0x40202020U + (dice() % 32) * 0x010101U);
    }
    std::vector<Collage::Piece> pieces;
    for (const Image& source : sources) pieces.push_back({&source, {}, {}, 1});

    Workers helpers(3), none(0);
    Collage shared(helpers), alone(none);
    Image byMany(WIDTH, HEIGHT), byOne(WIDTH, HEIGHT);
    for (int frame = 0; frame < 60; ++frame) {
        for (Collage::Piece& piece : pieces) {
            if (frame > 0 && dice() % 3 != 0) continue;
            // Near the right edge a third of the time, and now and then between pixels or faded.
            const bool veil = piece.source->width() > WIDTH;
            const double x = veil ? -10 : dice() % 3 == 0 ? WIDTH - double(dice() % 200) : double(dice() % WIDTH) - 100;
            const double y = double(dice() % HEIGHT) - 50, shift = dice() % 8 == 0 ? 0.5 : 0;
            piece.transform = Matrix::translation(x + shift, y);
            piece.area = PixelRect::covering(piece.transform.apply(
                engine::Rect{0, 0, double(piece.source->width()), double(piece.source->height())}));
            piece.alpha = dice() % 5 == 0 ? 0.6 : 1;
        }
        const std::vector<PixelRect> areas{{0, 0, WIDTH, HEIGHT}};
        shared.compose(byMany, areas, engine::Colour::rgb(0x336699), pieces);
        alone.compose(byOne, areas, engine::Colour::rgb(0x336699), pieces);
        ASSERT_TRUE(std::equal(byMany.at(0, 0), byMany.at(0, HEIGHT), byOne.at(0, 0))) << "in frame " << frame;
    }
}

}  // namespace
}  // namespace platform
