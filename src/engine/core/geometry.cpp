/*
 * Finds the bounds of a transformed rectangle from its centre and size, and inverts a transform.
 */
#include "engine/core/geometry.h"

namespace engine {

Rect Matrix::apply(const Rect& rect) const {
    const Point centre = apply(rect.centre());
    // A quarter turn (a = d = 0, b = 1, c = -1) makes 4 by 2 into 2 by 4.
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // Refuses a determinant that is zero, subnormal, infinite or NaN.
    if (!std::isnormal(det)) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
