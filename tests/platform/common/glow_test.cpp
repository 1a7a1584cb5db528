#include "platform/common/glow.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using engine::Filter;

/// The glow of one opaque pixel at x, y of an image.
std::vector<std::uint32_t> glowOfDot(int width, int height, int x, int y, const Filter& filter) {
    std::vector<std::uint32_t> source(std::size_t(width) * height), target(source.size());
    source[std::size_t(y) * width + x] = 0xFF000000;
    paintGlow(source.data(), target.data(), width, height, filter);
    return target;
}

// The blur works on many rows and columns at once. A dot's glow is the same wherever the dot lies, near an edge of
// the image or of a group of rows, and in images of every shape.
TEST(Glow, IsTheSameWhereverItsDotLies) {
    const Filter filters[] = {Filter::glow(0x3366FF, 1, 5, 3), Filter::glow(0xFF0000, 0.5, 4.5, 8)};
    const std::pair<int, int> sizes[] = {{1, 1}, {5, 3}, {8, 8}, {9, 17}, {23, 12}, {16, 9}};
    constexpr int SIDE = 41, CENTRE = 20;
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
                    EXPECT_EQ(wrong, 0) << width << "x" << height << " at " << x << ", " << y;
                }
    }
}

}  // namespace
}  // namespace platform
