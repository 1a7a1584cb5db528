#include "platform/common/glow.h"

#include <algorithm>
#include <array>
#include <vector>

namespace platform {

using namespace engine;

namespace {

/// Neighbouring rows, or columns, are blurred side by side in one vector register.
constexpr int LANES = 4;
using Lanes [[gnu::vector_size(LANES * sizeof(float))]] = float;

/// A box blur along one line. The box need not be a whole number of pixels wide: its two end pixels count in part.
class LineBlur {
public:
    LineBlur(int length, double boxWidth, int passes)
        : length_(length),
          passes_(boxWidth > 1 ? passes : 0),
          radius_(int(std::max(boxWidth - 1, 0.0) / 2)),
          endWeight_(float((boxWidth - 1) / 2 - radius_)),
          scale_(float(1 / std::max(boxWidth, 1.0))),
          front_(length + 2 * (radius_ + 1)),
          back_(front_.size()) {}

    /// Where the values go in, and after `run` come out. Beyond both ends lie zeros.
    Lanes* line() { return front_.data() + radius_ + 1; }

    void run() {
        const int length = length_, radius = radius_;
        const float endWeight = endWeight_, scale = scale_;
        for (int pass = 0; pass < passes_; ++pass) {
            const Lanes* in = line();
            front_.swap(back_);
            Lanes* out = line();
            Lanes sum{};
            for (int i = 0; i <= radius; ++i) sum += in[i];
            for (int i = 0; i < length; ++i) {
                out[i] = (sum + (in[i - radius - 1] + in[i + radius + 1]) * endWeight) * scale;
                sum += in[i + radius + 1] - in[i - radius];
            }
        }
    }

private:
    int length_;
    int passes_;
    int radius_;
    float endWeight_;
    float scale_;
    std::vector<Lanes> front_;
    std::vector<Lanes> back_;
};

/// The pixel for each opacity of the silhouette.
std::array<std::uint32_t, 256> shades(Colour colour) {
    std::array<std::uint32_t, 256> table;
    for (int level = 0; level < 256; ++level) {
        const float alpha = float(level) * std::clamp(colour.alpha, 0.0f, 1.0f);
        const auto channel = [alpha](float value) { return std::uint32_t(value * alpha + 0.5f); };
        table[level] = channel(1) << 24 | channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
    }
    return table;
}

}  // namespace

void paintGlow(const std::uint32_t* source, std::uint32_t* target, int width, int height, const Filter& filter) {
    // Between the two directions the values lie in bands of LANES rows, one vector for each column.
    std::vector<Lanes> bands(std::size_t((height + LANES - 1) / LANES) * width);

    LineBlur across(width, filter.blurX, filter.quality);
    for (int top = 0; top < height; top += LANES) {
        const auto row = [&](int lane) { return source + std::size_t(std::min(top + lane, height - 1)) * width; };
        const std::uint32_t *first = row(0), *second = row(1), *third = row(2), *fourth = row(3);
        Lanes* line = across.line();
        for (int x = 0; x < width; ++x)
            line[x] =
                Lanes{float(first[x] >> 24), float(second[x] >> 24), float(third[x] >> 24), float(fourth[x] >> 24)};
        across.run();
        std::copy_n(across.line(), width, bands.data() + std::size_t(top / LANES) * width);
    }

    const auto table = shades(filter.colour);
    const float strength = float(filter.strength);
    LineBlur down(height, filter.blurY, filter.quality);
    for (int left = 0; left < width; left += LANES) {
        const int count = std::min(LANES, width - left);
        const int second = std::min(1, count - 1), third = std::min(2, count - 1), fourth = count - 1;
        Lanes* line = down.line();
        for (int y = 0; y < height; ++y) {
            const Lanes* band = bands.data() + std::size_t(y / LANES) * width + left;
            const int lane = y % LANES;
            line[y] = Lanes{band[0][lane], band[second][lane], band[third][lane], band[fourth][lane]};
        }
        down.run();
        line = down.line();
        for (int y = 0; y < height; ++y) {
            const Lanes level = line[y] * strength + 0.5f;
            std::uint32_t* out = target + std::size_t(y) * width + left;
            for (int lane = 0; lane < count; ++lane) out[lane] = table[std::clamp(int(level[lane]), 0, 255)];
        }
    }
}

}  // namespace platform
