/*
 * Holds the integer rectangle arithmetic that clips, joins and shifts areas of pixels. Right and
 * bottom edges are exclusive, so a rectangle at x 2 with width 3 holds the columns 2 to 4.
 * Intersection and union go through `fromEdges`, which turns edges that meet or cross into the
 * all-zero rectangle.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"

namespace engine {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The pixels that a rectangle touches, as far as an int can safely count them.
    static PixelRect covering(const Rect& rect) {
        if (rect.empty()) return {};
        // Clamped before the cast, because converting a double beyond the range of int is
        // undefined. At 1e8 even the widest result, 2e8, still fits.
        const auto whole = [](double value) { return int(std::fmax(-1e8, std::fmin(value, 1e8))); };
        return fromEdges(whole(std::floor(rect.left())), whole(std::floor(rect.top())), whole(std::ceil(rect.right())),
                         whole(std::ceil(rect.bottom())));
    }
    static constexpr PixelRect fromEdges(int left, int top, int right, int bottom) {
        return right > left && bottom > top ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
    }

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The 1LL makes the product 64 bits wide: 100,000 by 100,000 would overflow an int.
    constexpr long long area() const { return 1LL * width * height; }
    constexpr Rect rect() const { return {double(x), double(y), double(width), double(height)}; }

    constexpr PixelRect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    // An empty rectangle stays empty, where plain arithmetic would make 2 by 2 pixels of nothing
    // for a `by` of 1.
    constexpr PixelRect inflated(int by) const {
        return empty() ? *this : PixelRect{x - by, y - by, width + 2 * by, height + 2 * by};
    }
    constexpr PixelRect intersection(const PixelRect& other) const {
        return fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                         std::min(bottom(), other.bottom()));
    }

    /// An empty rectangle adds nothing.
    constexpr PixelRect united(const PixelRect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace engine
