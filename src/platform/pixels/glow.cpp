#include "platform/pixels/glow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/pixels/lanes.h"

namespace platform {

using namespace engine;

namespace {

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
    Lanes vector;
    std::memcpy(&vector, from, sizeof vector);
    return vector;
}

[[gnu::always_inline]] inline void store(float* to, Lanes vector) {
    std::memcpy(to, &vector, sizeof vector);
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

    KIBBO_WIDE void run() {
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
        table[level] = lanes::pixelOf(channel(1), channel(colour.red), channel(colour.green), channel(colour.blue));
    }
    return table;
}

/// An opacity from 0 to 255, from the blurred one times the strength.
[[gnu::always_inline]] inline Levels levelsOf(Lanes blurred, float strength) {
    Levels level = __builtin_convertvector(blurred * strength + 0.5f, Levels);
    level = level < 0 ? 0 : level;
    return level > 255 ? 255 : level;
}

/// Blurs the opacity of the source by passes of a box, eight rows or columns at a time, and gives the levels of the
/// silhouette, width x height of them.
KIBBO_WIDE void blurByPasses(const std::uint32_t* source, std::uint8_t* levels, int width, int height,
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
            const Levels level = levelsOf(load(line + std::ptrdiff_t(y) * LANES), strength);
            std::uint8_t* out = levels + std::size_t(y) * width + left;
            for (int lane = 0; lane < count; ++lane) out[lane] = std::uint8_t(level[lane]);
        }
    }
}

/// A blur that reaches so far, in pixels each way, is done as one kernel in each direction: the small soft shadows
/// that are blurred anew in every picture cost little that way.
constexpr int LONGEST_REACH = 6;

/// All the passes of a box blur as one kernel, which is the same on both sides: the weight of the centre, and then of
/// the pixels one, two, ... away from it.
struct Kernel {
    int reach = 0;
    std::array<float, LONGEST_REACH + 1> weights{};
};

/// Or nothing when the kernel would reach too far.
std::optional<Kernel> kernelOf(double boxWidth, int passes) {
    if (boxWidth <= 1) return Kernel{0, {1}};
    const int radius = int((boxWidth - 1) / 2);
    const double end = (boxWidth - 1) / 2 - radius;
    std::vector<double> box(std::size_t(2 * radius + 3), 1 / boxWidth);
    box.front() = box.back() = end / boxWidth;
    if (end == 0) box = {box.begin() + 1, box.end() - 1};
    std::vector<double> whole{1};
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<double> wider(whole.size() + box.size() - 1);
        for (std::size_t i = 0; i < whole.size(); ++i)
            for (std::size_t j = 0; j < box.size(); ++j) wider[i + j] += whole[i] * box[j];
        whole = std::move(wider);
    }
    Kernel kernel{int(whole.size() / 2)};
    if (kernel.reach > LONGEST_REACH) return std::nullopt;
    for (int i = 0; i <= kernel.reach; ++i) kernel.weights[i] = float(whole[kernel.reach + i]);
    return kernel;
}

/// The kernel over the vectors at `centre` and `step` floats on either side of it.
[[gnu::always_inline]] inline Lanes applied(const Kernel& kernel, const float* centre, std::ptrdiff_t step) {
    Lanes sum = load(centre) * kernel.weights[0];
    for (int i = 1; i <= kernel.reach; ++i)
        sum += (load(centre - i * step) + load(centre + i * step)) * kernel.weights[i];
    return sum;
}

/// Whether all the pixels of a vector are opaque, so that nothing shows behind them.
[[gnu::always_inline]] inline bool allOpaque(lanes::Pixels pixels) {
    std::uint32_t opacity = 255;
    for (int lane = 0; lane < lanes::COUNT; ++lane) opacity &= pixels[lane] >> 24;
    return opacity == 255;
}

/// Lays the silhouette's levels behind the pixels, moved by dx, dy, as a layer would be laid, by the same arithmetic.
KIBBO_WIDE void layBehind(std::uint32_t* pixels, const std::uint8_t* levels, int width, int height,
                          const std::array<std::uint32_t, 256>& table, int dx, int dy) {
    const int left = std::max(0, dx), right = std::min(width, width + dx);
    for (int y = std::max(0, dy); y < std::min(height, height + dy); ++y) {
        const std::uint8_t* from = levels + std::ptrdiff_t(y - dy) * width - dx;
        std::uint32_t* row = pixels + std::size_t(y) * width;
        for (int x = left; x < right; x += lanes::COUNT) {
            const lanes::Pixels here = lanes::load(row + x);
            if (allOpaque(here)) continue;
            lanes::Pixels shade{};
            for (int lane = 0; lane < std::min(lanes::COUNT, right - x); ++lane) shade[lane] = table[from[x + lane]];
            lanes::store(row + x, lanes::over(here, shade));
        }
    }
}

/// Blurs the opacity of the pixels by one kernel in each direction, and lays the silhouette behind them. The rows of a
/// vector lie side by side, so that both directions read whole vectors without turning them about. Without a move,
/// the blur down is worked out only where something can show behind the pixels.
KIBBO_WIDE void glowByKernels(std::uint32_t* pixels, int width, int height, const Kernel across, const Kernel down,
                              float strength, const std::array<std::uint32_t, 256>& table, int dx, int dy) {
    const int stride = (width + LANES - 1) / LANES * LANES;
    // Blurred across, with rows of zeros above and below for the blur down.
    std::vector<float> rows(std::size_t(height + 2 * down.reach) * stride);
    std::vector<float> line(std::size_t(stride + 2 * across.reach + LANES));
    const int whole = width / LANES * LANES;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from = pixels + std::size_t(y) * width;
        float* into = line.data() + across.reach;
        std::uint32_t any = 0;
        for (int x = 0; x < whole; x += LANES) {
            const Pixels alpha = lanes::load<Pixels>(from + x) >> 24;
            for (int lane = 0; lane < LANES; ++lane) any |= alpha[lane];
            store(into + x, __builtin_convertvector(alpha, Lanes));
        }
        for (int x = whole; x < width; ++x) {
            any |= from[x] >> 24;
            into[x] = float(from[x] >> 24);
        }
        // A row with nothing in it stays zero.
        if (any == 0) continue;
        float* to = rows.data() + std::size_t(y + down.reach) * stride;
        for (int x = 0; x < width; x += LANES) store(to + x, applied(across, into + x, 1));
    }
    const auto levelsAt = [&](int y, int x) { return rows.data() + std::size_t(y + down.reach) * stride + x; };

    if (dx != 0 || dy != 0) {
        std::vector<std::uint8_t> levels(std::size_t(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; x += LANES) {
                const Levels level = levelsOf(applied(down, levelsAt(y, x), stride), strength);
                std::uint8_t* to = levels.data() + std::size_t(y) * width + x;
                for (int lane = 0; lane < std::min(LANES, width - x); ++lane) to[lane] = std::uint8_t(level[lane]);
            }
        return layBehind(pixels, levels.data(), width, height, table, dx, dy);
    }
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = pixels + std::size_t(y) * width;
        for (int x = 0; x < width; x += LANES) {
            const lanes::Pixels here = lanes::load(row + x);
            if (allOpaque(here)) continue;
            const Levels level = levelsOf(applied(down, levelsAt(y, x), stride), strength);
            lanes::Pixels shade{};
            for (int lane = 0; lane < std::min(LANES, width - x); ++lane) shade[lane] = table[level[lane]];
            lanes::store(row + x, lanes::over(here, shade));
        }
    }
}

}  // namespace

KIBBO_WIDE void paintGlowBehind(std::uint32_t* pixels, int width, int height, const Filter& filter, int dx, int dy) {
    const auto table = shades(filter.colour);
    const std::optional<Kernel> across = kernelOf(filter.blurX, filter.quality);
    const std::optional<Kernel> down = kernelOf(filter.blurY, filter.quality);
    if (across && down)
        return glowByKernels(pixels, width, height, *across, *down, float(filter.strength), table, dx, dy);
    std::vector<std::uint8_t> levels(std::size_t(width) * height);
    blurByPasses(pixels, levels.data(), width, height, filter);
    layBehind(pixels, levels.data(), width, height, table, dx, dy);
}

}  // namespace platform
