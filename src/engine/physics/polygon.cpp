#include "engine/physics/polygon.h"

#include "engine/physics/state.h"

namespace engine::physics {
namespace {

/// Metres. A corner that stands out less than this from the line through its neighbours is no corner.
constexpr double FLAT = b2_linearSlop;

double turn(Point a, Point b, Point c) {
    return cross(b - a, c - b);
}

Point before(const Polygon& polygon, size_t i) {
    return polygon[(i + polygon.size() - 1) % polygon.size()];
}

Point after(const Polygon& polygon, size_t i) {
    return polygon[(i + 1) % polygon.size()];
}

void dropFlatCorners(Polygon& polygon) {
    for (size_t i = 0; i < polygon.size();) {
        const Point a = before(polygon, i), c = after(polygon, i);
        if (std::abs(turn(a, polygon[i], c)) > FLAT * (c - a).length()) {
            ++i;
        } else {
            polygon.erase(polygon.begin() + i);
            i = 0;
        }
    }
}

bool crossesItself(const Polygon& polygon) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const Point a = polygon[i], b = after(polygon, i), c = polygon[j], d = after(polygon, j);
            if (turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0) return true;
        }
    }
    return false;
}

double signedArea(const Polygon& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) twice += cross(polygon[i], after(polygon, i));
    return twice / 2;
}

/// Whether `piece`, a run of the outline's corners, is convex and has none of the other corners in it.
bool canCutOff(const Polygon& piece, const Polygon& outline) {
    for (size_t i = 0; i < piece.size(); ++i)
        if (turn(before(piece, i), piece[i], after(piece, i)) <= 0) return false;
    return std::none_of(outline.begin(), outline.end(), [&](Point corner) {
        for (size_t i = 0; i < piece.size(); ++i)
            if (corner == piece[i] || turn(piece[i], after(piece, i), corner) < 0) return false;
        return true;
    });
}

/// Takes the run with the most corners off the outline, since few pieces mean few seams. Empty when there is none.
Polygon cutPiece(Polygon& outline) {
    for (size_t count = std::min<size_t>(outline.size(), b2_maxPolygonVertices); count >= 3; --count) {
        for (size_t tried = 0; tried < outline.size(); ++tried) {
            Polygon piece(outline.begin(), outline.begin() + count);
            if (canCutOff(piece, outline)) {
                outline.erase(outline.begin() + 1, outline.begin() + count - 1);
                return piece;
            }
            std::rotate(outline.begin(), outline.begin() + 1, outline.end());
        }
    }
    return {};
}

}  // namespace

std::vector<Polygon> convexPieces(Polygon outline) {
    dropFlatCorners(outline);
    if (crossesItself(outline)) return {};
    if (signedArea(outline) < 0) std::reverse(outline.begin(), outline.end());

    std::vector<Polygon> pieces;
    while (outline.size() >= 3) {
        Polygon piece = cutPiece(outline);
        if (piece.empty()) return {};
        dropFlatCorners(piece);
        if (piece.size() >= 3) pieces.push_back(std::move(piece));
        dropFlatCorners(outline);
    }
    return pieces;
}

}  // namespace engine::physics
