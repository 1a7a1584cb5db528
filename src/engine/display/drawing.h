#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/display/colour.h"

namespace engine {

/// An outline of lines and cubic curves.
struct Path {
    /// A move and a line take one point (x, y) of `coordinates`, a curve three, a close none.
    enum class Verb : std::uint8_t { move, line, curve, close };

    std::vector<Verb> verbs;
    std::vector<float> coordinates;

    static Path rectangle(const Rect& rect);
    static Path ellipse(const Rect& rect);

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& curveTo(Point control1, Point control2, Point to);
    Path& close();

    /// The tight bounds; none for a path without points.
    std::optional<Rect> bounds() const;
};

struct Gradient {
    struct Stop {
        float offset = 0;
        Colour colour;
    };

    bool radial = false;
    Point from;         ///< linear: the start; radial: the focus
    Point to;           ///< linear: the end; radial: the centre
    double radius = 0;  ///< radial only
    Matrix transform;   ///< from the gradient's coordinates to the drawing's
    std::vector<Stop> stops;
};

/// One colour, or a gradient whose opacity `colour.alpha` multiplies.
struct Paint {
    Colour colour;
    std::shared_ptr<const Gradient> gradient;
};

struct Stroke {
    enum class Cap : std::uint8_t { round, butt, square };
    enum class Join : std::uint8_t { round, miter, bevel };

    static constexpr double MITER_LIMIT = 4;  ///< in widths; a sharper corner is bevelled

    Paint paint;
    float width = 1;
    Cap cap = Cap::round;
    Join join = Join::round;
    std::vector<float> dashes;
};

/// A path that is filled, then stroked.
struct Figure {
    Path path;
    std::optional<Paint> fill;
    std::optional<Stroke> stroke;
    bool evenOdd = false;
    std::shared_ptr<const Path> clip;  ///< when set, the figure shows only inside it (non-zero rule)
};

/// A still vector picture. It never changes, so its `id` can key a cache of its pixels.
class Drawing {
public:
    explicit Drawing(std::vector<Figure> figures);

    /// Back to front.
    const std::vector<Figure>& figures() const { return figures_; }

    /// With the strokes' widths; none for an empty drawing.
    const std::optional<Rect>& bounds() const { return bounds_; }

    /// All that one figure may paint, pointed corners included; empty when it paints nothing.
    const Rect& reach(std::size_t figure) const { return figureBounds_[figure]; }

    /// All that the figures may paint.
    const Rect& reach() const { return reach_; }

    /// Whether a fill or a stroke covers the point, however transparent it is.
    bool contains(Point point) const;

    /// Never given to another drawing.
    std::uint64_t id() const { return id_; }

private:
    std::vector<Figure> figures_;
    std::vector<Rect> figureBounds_;
    std::optional<Rect> bounds_;
    Rect reach_;
    std::uint64_t id_;
};

}  // namespace engine
