/*
 * Turns outlines into painted pixels in two passes. The first clips each line to the target,
 * writes into `changes_` how the cover differs from one pixel to the next, and sets a bit in
 * `crossed_` for each vector of eight it touches. The second follows those bits row by row, sums
 * the changes into a winding, and blends the shader's colour by it. It zeroes both buffers on the
 * way, which the next fill relies on.
 */
#include "platform/pixels/scan_converter.h"

#include <bit>
#include <utility>

namespace platform {

using namespace engine;
using namespace lanes;

namespace {

constexpr unsigned WORD_BITS = 64;

/// A line that moves less than this many pixels across in a row is as good as upright.
constexpr float LEAST_RUN = 1e-3f;

// Makes prefix sums in three additions; index 8 picks a zero from the empty second vector. Eight
// ones become 1 2 2 2 1 2 2 2, then 1 2 3 4 1 2 3 4, then 1 to 8.
[[gnu::always_inline]] inline Floats runningSums(Floats v) {
    v += __builtin_shufflevector(v, Floats{}, 8, 0, 1, 2, 8, 4, 5, 6);
    v += __builtin_shufflevector(v, Floats{}, 8, 8, 0, 1, 8, 8, 4, 5);
    return v + __builtin_shufflevector(v, Floats{}, 8, 8, 8, 8, 3, 3, 3, 3);
}

/// From 0 to 255.
[[gnu::always_inline]] inline Pixels coverOf(Floats winding, ScanConverter::Rule rule) {
    // Clearing the sign bit gives the absolute value, as an outline's direction must not matter on
    // its own.
    const Floats amount = Floats(Ints(winding) & 0x7FFFFFFF);
    Ints cover = __builtin_convertvector(amount * 255 + 0.5f, Ints);
    if (rule.evenOdd) {
        // Folds the winding to and fro between 0 and 255: 1.5 turns give 383, then 510 - 383 =
        // 127, while two whole turns give 510, then 0.
        cover %= 510;
        cover = cover > 255 ? 510 - cover : cover;
    }
    cover = cover > 255 ? 255 : cover;
    return Pixels(rule.smooth ? cover : (cover >> 7) * 255);
}

/// One row of the target, and what the lines have left for it.
struct Row {
    int y;
    int width;
    std::uint32_t* pixels;
    float* changes;
    std::span<std::uint64_t> crossed;
};

/// Paints the row, and leaves its changes and its bits zero.
KIBBO_WIDE void sweep(Row row, const Shader& shader, ScanConverter::Rule rule) {
    const bool level = shader.isLevel(), opaque = shader.isOpaque();
    const Pixels levelColour = level ? shader.at(0, row.y) : Pixels{};
    Floats winding{};
    std::uint32_t lastCover = 0;
    int x = 0;
    for (std::size_t word = 0; word < row.crossed.size(); ++word) {
        for (std::uint64_t bits = std::exchange(row.crossed[word], 0); bits != 0; bits &= bits - 1) {
            const int next = int(word * WORD_BITS + std::countr_zero(bits)) * COUNT;
            // No line touches the vectors between two marked ones, so the last lane's cover holds
            // for them all. Nothing is left to paint after the last mark, since closed outlines
            // bring the winding back to zero.
            for (; lastCover != 0 && x < next; x += COUNT) {
                Pixels colour = level ? levelColour : shader.at(x, row.y);
                if (lastCover != 255) colour = scaled(colour, Pixels{} + lastCover);
                store(row.pixels + x, opaque && lastCover == 255 ? colour : over(colour, load(row.pixels + x)));
            }
            const Floats sums = winding + runningSums(load<Floats>(row.changes + next));
            store(row.changes + next, Floats{});
            winding = __builtin_shufflevector(sums, sums, 7, 7, 7, 7, 7, 7, 7, 7);
            // Lanes beyond the width get no cover, which also makes `lastCover` zero at the row's
            // end.
            const Pixels cover = coverOf(sums, rule) & first(row.width - next);
            lastCover = cover[COUNT - 1];
            x = next + COUNT;
            if (next >= row.width) continue;
            const Pixels colour = level ? levelColour : shader.at(next, row.y);
            store(row.pixels + next, over(scaled(colour, cover), load(row.pixels + next)));
        }
    }
}

/// Spreads a line's `rise` within one row over the pixels from `left` to `right`, by the area that it cuts off.
/// `slope` is the rise for each pixel across.
void spread(float* changes, float left, float right, float rise, float slope) {
    const int firstPixel = int(left), lastPixel = int(right);
    // An upright line at 3.25 with rise 1 adds 0.75 to pixel 3 and 0.25 to pixel 4, so the sums
    // run 0.75, then 1. Here `right - left` may be zero, which is why the slope is passed in.
    if (lastPixel <= firstPixel + 1) {
        const float beyond = rise * ((left + right) / 2 - float(firstPixel));
        const float over = right - float(firstPixel + 1), tail = (over + std::abs(over)) / 2;
        const float afterTail = slope * tail * tail / 2;
        changes[firstPixel] += rise - beyond + afterTail;
        changes[firstPixel + 1] += beyond - 2 * afterTail;
        changes[firstPixel + 2] += afterTail;
        return;
    }
    slope = rise / (right - left);  // the same but for rounding, which must not add up along the row
    const float head = float(firstPixel + 1) - left, tail = right - float(lastPixel);
    const float inHead = slope * head * head / 2, afterTail = slope * tail * tail / 2;
    // From 0.5 to 3.5 with rise 1, pixels 0 to 4 get 1, 7, 8, 7 and 1 twenty-fourths, which add up
    // to the rise.
    changes[firstPixel] += inHead;
    float carried = slope * head - inHead;
    for (int x = firstPixel + 1; x < lastPixel; ++x) changes[x] += std::exchange(carried, slope / 2) + slope / 2;
    changes[lastPixel] += carried + slope * tail - afterTail;
    changes[lastPixel + 1] += afterTail;
}

}  // namespace

void ScanConverter::fill(Image& target, const Outline& outline, const Matrix& transform, const Shader& shader,
                         Rule rule) {
    width_ = target.width();
    top_ = height_ = target.height();
    bottom_ = 0;
    stride_ = std::size_t(width_ + 2) / COUNT * COUNT + COUNT;  // a line on the right edge changes three pixels beyond
    words_ = stride_ / COUNT / WORD_BITS + 1;
    // The buffers only grow. As they hold nothing but zeros, rows of another stride can be laid
    // over them without clearing.
    changes_.resize(std::max(changes_.size(), stride_ * height_));
    crossed_.resize(std::max(crossed_.size(), words_ * height_));

    outline.forEachChain([&](std::span<const Point> points, bool) {
        // Starting from the last point closes open chains too; without that the winding would not
        // return to zero.
        Point last = transform.apply(points.back());
        for (const Point point : points) {
            const Point next = transform.apply(point);
            addClipped(std::exchange(last, next), next);
        }
    });

    std::uint32_t* pixels = target.edit();
    for (int y = top_; y < bottom_; ++y)
        sweep({y, width_, pixels + std::size_t(y) * width_, &changes_[y * stride_], {&crossed_[y * words_], words_}},
              shader, rule);
}

void ScanConverter::addClipped(Point from, Point to) {
    const float direction = from.y < to.y ? 1 : -1;
    if (direction < 0) std::swap(from, to);
    // Level lines change no winding. Put this way round, the test also drops lines whose heights
    // are NaN.
    if (!(from.y < to.y && to.y > 0 && from.y < height_)) return;
    if (from.y >= 0 && to.y <= height_ && from.x >= 0 && to.x >= 0 && from.x <= width_ && to.x <= width_)
        return addLine(from, to, direction);

    // What lies to the left or the right still counts, as if it ran along the edge.
    const double slope = (to.x - from.x) / (to.y - from.y);
    if (!std::isfinite(slope + from.y)) return;
    const double top = std::max(from.y, 0.0), bottom = std::min(to.y, double(height_));
    const auto at = [&](double y) { return Point{std::clamp(from.x + (y - from.y) * slope, 0.0, double(width_)), y}; };
    const auto meeting = [&](double x) {
        return slope == 0 ? top : std::clamp(from.y + (x - from.x) / slope, top, bottom);
    };
    // In a wide target at least 20 high, a line from (-10, 0) to (10, 20) enters at y = 10. It
    // becomes an upright piece at x = 0 down to y = 10, then the slanted rest; the third piece is
    // empty, and `addLine` drops it.
    const double enters = meeting(slope > 0 ? 0 : width_), leaves = meeting(slope > 0 ? width_ : 0);
    addLine(at(top), at(enters), direction);
    addLine(at(enters), at(leaves), direction);
    addLine(at(leaves), at(bottom), direction);
}

void ScanConverter::addLine(Point top, Point bottom, float direction) {
    const float firstY = float(top.y), lastY = float(bottom.y), firstX = float(top.x), lastX = float(bottom.x);
    if (firstY >= lastY) return;
    const float run = (lastX - firstX) / (lastY - firstY), edge = float(width_);
    const float slope = direction / std::max(std::abs(run), LEAST_RUN);
    float x = firstX, y = firstY;
    int row = int(y);
    top_ = std::min(top_, row);
    for (; y < lastY; ++row) {
        const float nextY = std::min(float(row + 1), lastY);
        // Measured from the line's start, so that rounding does not build up from row to row, and
        // clamped so that `spread` stays within the row's stride.
        const float nextX = std::min(std::max(firstX + (nextY - firstY) * run, 0.0f), edge);
        const float left = std::min(x, nextX), right = std::max(x, nextX);
        spread(&changes_[row * stride_], left, right, (nextY - y) * direction, slope);
        const auto mark = [bits = &crossed_[row * words_]](unsigned pixel) {
            bits[pixel / COUNT / WORD_BITS] |= std::uint64_t(1) << pixel / COUNT % WORD_BITS;
        };
        // `spread` changes at most two pixels past `right`. Steps of eight from `left` can miss
        // the vector of the last one, so it is marked by itself: for a line at 7, pixels 7 and 9
        // lie in different vectors.
        const int end = int(right) + 2;
        for (int pixel = int(left); pixel < end; pixel += COUNT) mark(pixel);
        mark(end);
        x = nextX;
        y = nextY;
    }
    bottom_ = std::max(bottom_, row);
}

}  // namespace platform
