#pragma once

#include <vector>

#include "platform/pixels/outline.h"
#include "platform/pixels/shader.h"

namespace platform {

/// Fills outlines. Each line adds, to the pixels that it crosses, how much more is covered there than just to the
/// left; summing along a row then gives the cover of every pixel, and the stretches between lines need no sums.
class ScanConverter {
public:
    struct Rule {
        bool evenOdd = false;
        bool smooth = true;  ///< else a pixel is covered fully or not at all
    };

    /// `transform` leads from the outline to the target's pixels.
    void fill(Image& target, const Outline& outline, const engine::Matrix& transform, const Shader& shader, Rule rule);

private:
    void addClipped(engine::Point from, engine::Point to);
    void addLine(engine::Point top, engine::Point bottom, float direction);

    // Both are all zero between fills.
    std::vector<float> changes_;          ///< for each pixel
    std::vector<std::uint64_t> crossed_;  ///< a bit for each vector of lanes that has any change

    int width_ = 0;
    int height_ = 0;
    std::size_t stride_ = 0;  ///< of the changes
    std::size_t words_ = 0;   ///< of bits in a row
    int top_ = 0;             ///< the rows that lines have crossed
    int bottom_ = 0;
};

}  // namespace platform
