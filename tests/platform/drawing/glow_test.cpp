#include "platform/pixels/glow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

using engine::Filter;

/// The heroes' soft shadow as a large window has it, short enough to be one kernel; a wide glow, done by passes.
const Filter HERO_SHADOW = Filter::dropShadow(0, 270, 0x666666, 0.4, 2.6, 3, 3);
const Filter WIDE_GLOW = Filter::glow(0xFF0000, 0.5, 12, 8, 2);

/// An image of width x height with room for a whole vector of lanes after it, as `Image` has.
std::vector<std::uint32_t> blank(int width, int height) {
    return std::vector<std::uint32_t>(std::size_t(width) * height + 8);
}

/// One premultiplied pixel over another, rounded as layers are.
std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    std::uint32_t result = 0;
    for (int shift : {0, 8, 16, 24}) {
        const std::uint32_t product = (bottom >> shift & 255) * (255 - (top >> 24)) + 128;
        result |= ((top >> shift & 255) + ((product + (product >> 8)) >> 8)) << shift;
    }
    return result;
}

/// One opaque black pixel at x, y with its glow behind it.
std::vector<std::uint32_t> glowOfDot(int width, int height, int x, int y, const Filter& filter) {
    std::vector<std::uint32_t> pixels = blank(width, height);
    pixels[std::size_t(y) * width + x] = 0xFF000000;
    paintGlowBehind(pixels.data(), width, height, filter, 0, 0);
    return pixels;
}

// The blur works on many pixels at once. A dot's glow is the same wherever the dot lies, near an edge of the image or
// of a group of rows, and in images of every shape.
TEST(Glow, IsTheSameWhereverItsDotLies) {
    const Filter filters[] = {Filter::glow(0x3366FF, 1, 5, 3), Filter::glow(0xFF0000, 0.5, 4.5, 8), HERO_SHADOW,
                              Filter::glow(0xFF0000, 0.5, 4, 8, 3)};
    const std::pair<int, int> sizes[] = {{1, 1}, {5, 3}, {8, 8}, {9, 17}, {23, 12}, {16, 9}};
    constexpr int SIDE = 61, CENTRE = 30;
    for (const Filter& filter : filters) {
        const std::vector<std::uint32_t> model = glowOfDot(SIDE, SIDE, CENTRE, CENTRE, filter);
        EXPECT_NE(model[CENTRE * SIDE + CENTRE + 2], 0u);
        for (const auto& [width, height] : sizes)
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const std::vector<std::uint32_t> glow = glowOfDot(width, height, x, y, filter);
                    int wrong = 0;
                    for (int v = 0; v < height; ++v)
                        for (int u = 0; u < width; ++u)
                            wrong += glow[std::size_t(v) * width + u] !=
                                     model[std::size_t(v - y + CENTRE) * SIDE + (u - x + CENTRE)];
                    EXPECT_EQ(wrong, 0) << "blur " << filter.blurX << ", " << width << "x" << height << " at " << x
                                        << ", " << y;
                }
    }
}

/// The glow as its definition has it, slowly: passes of a box whose end pixels count in part, across and then down,
/// with nothing beyond the edges; then the silhouette in the filter's colour, behind the image.
std::vector<std::uint32_t> glowByDefinition(const std::vector<std::uint32_t>& image, int width, int height,
                                            const Filter& filter, int dx, int dy) {
    std::vector<double> alpha(std::size_t(width) * height);
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = image[i] >> 24;
    const auto blur = [&](double box, int step, int length, int lines, int lineStep) {
        if (box <= 1) return;
        const int radius = int((box - 1) / 2);
        const double end = (box - 1) / 2 - radius;
        for (int pass = 0; pass < filter.quality; ++pass)
            for (int line = 0; line < lines; ++line) {
                std::vector<double> in(static_cast<std::size_t>(length)), out(in.size());
                for (int i = 0; i < length; ++i) in[i] = alpha[std::size_t(line) * lineStep + std::size_t(i) * step];
                const auto at = [&](int i) { return i < 0 || i >= length ? 0.0 : in[i]; };
                for (int i = 0; i < length; ++i) {
                    double sum = end * (at(i - radius - 1) + at(i + radius + 1));
                    for (int j = -radius; j <= radius; ++j) sum += at(i + j);
                    out[i] = sum / box;
                }
                for (int i = 0; i < length; ++i) alpha[std::size_t(line) * lineStep + std::size_t(i) * step] = out[i];
            }
    };
    blur(filter.blurX, 1, width, height, width);
    blur(filter.blurY, width, height, width, 1);

    std::vector<std::uint32_t> result = image;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int u = x - dx, v = y - dy;
            if (u < 0 || u >= width || v < 0 || v >= height) continue;
            const double level =
                std::clamp(std::floor(alpha[std::size_t(v) * width + u] * filter.strength + 0.5), 0.0, 255.0);
            const float shade = float(level) * filter.colour.alpha;
            const auto channel = [shade](float value) { return std::uint32_t(value * shade + 0.5f); };
            const std::uint32_t behind = channel(1) << 24 | channel(filter.colour.red) << 16 |
                                         channel(filter.colour.green) << 8 | channel(filter.colour.blue);
            std::uint32_t& pixel = result[std::size_t(y) * width + x];
            pixel = over(pixel, behind);
        }
    return result;
}

int channelDistance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16, 24}) most = std::max(most, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
    return most;
}

// Whether it is worked out as one short kernel or by passes, a glow differs from its definition by a level at most:
// here behind a figure with soft edges, a translucent square and a hole.
TEST(Glow, KeepsToItsDefinitionWithinALevel) {
    constexpr int WIDTH = 45, HEIGHT = 38;
    std::vector<std::uint32_t> figure = blank(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const double fromCentre = std::hypot(x - 18.3, y - 17.6);
            const double cover = std::clamp(11.5 - fromCentre, 0.0, 1.0) * (fromCentre > 3 ? 1 : 0.25);
            const auto level = std::uint32_t(cover * 255 + 0.5);
            std::uint32_t pixel = level << 24 | (level * 3 / 4) << 8;
            if (x >= 31 && x < 39 && y >= 5 && y < 13) pixel = 0x80400000;
            figure[std::size_t(y) * WIDTH + x] = pixel;
        }
    struct Case {
        Filter filter;
        int dx, dy;
    };
    const Case cases[] = {
        {HERO_SHADOW, 0, 0},
        {Filter::dropShadow(3, 45, 0x000000, 1, 3.2, 1, 2), 2, 2},
        {Filter::glow(0x3366FF, 1, 1.8, 6, 3), 0, 0},
        {Filter::glow(0x00FF00, 1, 4, 2, 1), -3, 1},
        {WIDE_GLOW, 0, 0},
    };
    for (const auto& [filter, dx, dy] : cases) {
        std::vector<std::uint32_t> ours = figure;
        paintGlowBehind(ours.data(), WIDTH, HEIGHT, filter, dx, dy);
        const std::vector<std::uint32_t> model = glowByDefinition(figure, WIDTH, HEIGHT, filter, dx, dy);
        int most = 0, shaded = 0;
        for (std::size_t i = 0; i < std::size_t(WIDTH) * HEIGHT; ++i) {
            most = std::max(most, channelDistance(ours[i], model[i]));
            shaded += ours[i] != figure[i];
        }
        EXPECT_LE(most, 1) << "blur " << filter.blurX << " in " << filter.quality;
        EXPECT_GT(shaded, 200) << "blur " << filter.blurX << " in " << filter.quality;
    }
}

}  // namespace
}  // namespace platform
