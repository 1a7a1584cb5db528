#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

inline constexpr double PI = 3.14159265358979323846;

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}
constexpr double toDegrees(double radians) {
    return radians * 180 / PI;
}

/// A position or a vector; y grows downwards. Pixels on the display, metres in the physics layer.
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(Point, Point) = default;
};

/// An upright rectangle.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    /// Edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }

    /// Rectangles that only share an edge do not intersect.
    constexpr bool intersects(const Rect& other) const { return !intersection(other).empty(); }

    constexpr Rect intersection(const Rect& other) const {
        const Rect shared = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                      std::min(bottom(), other.bottom()));
        return shared.empty() ? Rect{} : shared;
    }

    /// The smallest rectangle that holds both.
    constexpr Rect united(const Rect& other) const {
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }

    constexpr Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The bounds of the transformed rectangle.
    Rect apply(const Rect& rect) const;

    /// None when the transform flattens the plane.
    std::optional<Matrix> inverted() const;

    /// The transform that applies `inner` first and `outer` after it.
    friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace engine
