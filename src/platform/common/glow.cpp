#include "platform/common/glow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

using namespace engine;

namespace {

/// Compiles a loop a second time for processors with wide registers, where one vector holds all the lanes. Not under
/// TSan, which cannot run the code that picks one of the two as the program starts.
#if defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define WIDE_LOOP [[gnu::target_clones("avx2", "default")]]
#else
#define WIDE_LOOP
#endif

/// Neighbouring rows, or columns, are blurred side by side in one vector. Each lane is worked out on its own and in
/// the same order, so their number changes no pixel.
constexpr int LANES = 8;
using Lanes [[gnu::vector_size(LANES * sizeof(float))]] = float;
using Pixels [[gnu::vector_size(LANES * sizeof(std::uint32_t))]] = std::uint32_t;
using Levels [[gnu::vector_size(LANES * sizeof(int))]] = int;

// The helpers below are always inlined, so no vector crosses a call whose convention could differ between clones.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

/// Vectors are kept in plain floats: an allocation need not be aligned as a wide vector would be.
[[gnu::always_inline]] inline Lanes load(const float* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

[[gnu::always_inline]] inline void store(float* to, Lanes lanes) {
    std::memcpy(to, &lanes, sizeof lanes);
}

/// Turns eight vectors of eight lanes about their diagonal: lane j of vector i goes to lane i of vector j.
[[gnu::always_inline]] inline void transpose(Lanes* v) {
    Lanes t[LANES], u[LANES];
    for (int i = 0; i < LANES; i += 2) {
        t[i] = __builtin_shufflevector(v[i], v[i + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        t[i + 1] = __builtin_shufflevector(v[i], v[i + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }
    for (int i = 0; i < LANES; i += 4) {
        u[i] = __builtin_shufflevector(t[i], t[i + 2], 0, 1, 8, 9, 4, 5, 12, 13);
        u[i + 1] = __builtin_shufflevector(t[i], t[i + 2], 2, 3, 10, 11, 6, 7, 14, 15);
        u[i + 2] = __builtin_shufflevector(t[i + 1], t[i + 3], 0, 1, 8, 9, 4, 5, 12, 13);
        u[i + 3] = __builtin_shufflevector(t[i + 1], t[i + 3], 2, 3, 10, 11, 6, 7, 14, 15);
    }
    for (int i = 0; i < 4; ++i) {
        v[i] = __builtin_shufflevector(u[i], u[i + 4], 0, 1, 2, 3, 8, 9, 10, 11);
        v[i + 4] = __builtin_shufflevector(u[i], u[i + 4], 4, 5, 6, 7, 12, 13, 14, 15);
    }
}

/// A box blur along one line. The box need not be a whole number of pixels wide: its two end pixels count in part.
class LineBlur {
public:
    LineBlur(int length, double boxWidth, int passes)
        : length_(length),
          passes_(boxWidth > 1 ? passes : 0),
          radius_(int(std::max(boxWidth - 1, 0.0) / 2)),
          endWeight_(float((boxWidth - 1) / 2 - radius_)),
          scale_(float(1 / std::max(boxWidth, 1.0))),
          front_(std::size_t(length + 2 * (radius_ + 1)) * LANES),
          back_(front_.size()) {}

    /// Where the values go in, LANES to a place, and after `run` come out. Beyond both ends lie zeros.
    float* line() { return front_.data() + (radius_ + 1) * LANES; }

    WIDE_LOOP void run() {
        const int length = length_, radius = radius_;
        const float endWeight = endWeight_, scale = scale_;
        for (int pass = 0; pass < passes_; ++pass) {
            const float* in = line();
            front_.swap(back_);
            float* out = line();
            const auto at = [in](int i) { return load(in + std::ptrdiff_t(i) * LANES); };
            Lanes sum{};
            for (int i = 0; i <= radius; ++i) sum += at(i);
            for (int i = 0; i < length; ++i) {
                store(out + std::ptrdiff_t(i) * LANES,
                      (sum + (at(i - radius - 1) + at(i + radius + 1)) * endWeight) * scale);
                sum += at(i + radius + 1) - at(i - radius);
            }
        }
    }

private:
    int length_;
    int passes_;
    int radius_;
    float endWeight_;
    float scale_;
    std::vector<float> front_;
    std::vector<float> back_;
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

WIDE_LOOP void paintGlow(const std::uint32_t* source, std::uint32_t* target, int width, int height,
                         const Filter& filter) {
    // Between the two directions the values lie in bands of LANES rows, LANES values for each column.
    std::vector<float> bands(std::size_t((height + LANES - 1) / LANES) * width * LANES);

    LineBlur across(width, filter.blurX, filter.quality);
    for (int top = 0; top < height; top += LANES) {
        std::array<const std::uint32_t*, LANES> rows;
        for (int lane = 0; lane < LANES; ++lane)
            rows[lane] = source + std::size_t(std::min(top + lane, height - 1)) * width;
        float* line = across.line();
        int x = 0;
        for (; x + LANES <= width; x += LANES) {
            Lanes square[LANES];
            for (int lane = 0; lane < LANES; ++lane) {
                Pixels pixels;
                std::memcpy(&pixels, rows[lane] + x, sizeof pixels);
                square[lane] = __builtin_convertvector(pixels >> 24, Lanes);
            }
            transpose(square);
            for (int column = 0; column < LANES; ++column) store(line + (x + column) * LANES, square[column]);
        }
        for (; x < width; ++x)
            for (int lane = 0; lane < LANES; ++lane) line[x * LANES + lane] = float(rows[lane][x] >> 24);
        across.run();
        std::copy_n(across.line(), std::size_t(width) * LANES, bands.data() + std::size_t(top / LANES) * width * LANES);
    }

    const auto table = shades(filter.colour);
    const float strength = float(filter.strength);
    LineBlur down(height, filter.blurY, filter.quality);
    for (int left = 0; left < width; left += LANES) {
        const int count = std::min(LANES, width - left);
        float* line = down.line();
        if (count == LANES) {
            for (int top = 0; top < height; top += LANES) {
                const float* band = bands.data() + (std::size_t(top / LANES) * width + left) * LANES;
                Lanes square[LANES];
                for (int column = 0; column < LANES; ++column) square[column] = load(band + column * LANES);
                transpose(square);
                for (int lane = 0; lane < std::min(LANES, height - top); ++lane)
                    store(line + (top + lane) * LANES, square[lane]);
            }
        } else {
            for (int y = 0; y < height; ++y) {
                const float* band = bands.data() + (std::size_t(y / LANES) * width + left) * LANES + y % LANES;
                for (int column = 0; column < LANES; ++column)
                    line[y * LANES + column] = band[std::min(column, count - 1) * LANES];
            }
        }
        down.run();
        line = down.line();
        for (int y = 0; y < height; ++y) {
            Levels level = __builtin_convertvector(load(line + std::ptrdiff_t(y) * LANES) * strength + 0.5f, Levels);
            level = level < 0 ? 0 : level;
            level = level > 255 ? 255 : level;
            std::uint32_t* out = target + std::size_t(y) * width + left;
            for (int lane = 0; lane < count; ++lane) out[lane] = table[level[lane]];
        }
    }
}

}  // namespace platform
