/*
 * Flattens paths into chains of points, cuts chains into dashes and works out the edges of
 * strokes. `follow`, `dash` and `stroke` each clear the outline they fill before reading, so the
 * source of the last two must be another object. Points go in through `add` and `endChain`, which
 * keep neighbours in a chain apart; `Pen` relies on that when it divides by the length of a leg.
 */
#include "platform/pixels/outline.h"

namespace platform {

using namespace engine;

namespace {

constexpr double MOST_LINES_IN_A_CURVE = 200;
constexpr double FINEST_ARC_STEP = 0.02;  ///< radians

/// Points that are closer than this give no direction.
constexpr double LEAST_LENGTH = 1e-6;

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double lengthOf(Point vector) {
    return std::sqrt(dot(vector, vector));
}

bool coincide(Point a, Point b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) < LEAST_LENGTH;
}

}  // namespace

/// Goes along one side of a chain and back along the other.
class Pen {
public:
    Pen(const Stroke& stroke, double tolerance, Outline& edge)
        : stroke_(stroke), radius_(stroke.width / 2), tolerance_(tolerance), edge_(edge) {
        // A chord over an angle s strays from its circle by radius * (1 - cos(s / 2)). At radius
        // 10 and tolerance 0.1 the step is 2 * acos(0.99), about 0.28 radians. The 0.9 limits the
        // step to about 52 degrees when the radius is tiny.
        const double step = std::max(2 * std::acos(std::max(1 - tolerance / radius_, 0.9)), FINEST_ARC_STEP);
        arcStep_ = {std::cos(step), std::sin(step)};
    }

    void draw(std::span<const Point> points, bool closed) {
        // A lone point has no direction, so two opposite caps go around it: they make a disc when
        // round and a square when square.
        if (points.size() == 1) {
            addCap(points[0], {1, 0});
            addCap(points[0], {-1, 0});
        } else {
            // Walking backwards lets the same code draw the other side. An open chain becomes one
            // ring through both caps; a closed one becomes two rings of opposite direction, after
            // which the last `endChain` finds no points and adds nothing.
            addSide(points.begin(), points.end(), closed);
            addSide(points.rbegin(), points.rend(), closed);
        }
        edge_.endChain(true);
    }

private:
    struct Leg {
        Leg(Point from, Point to) : length(lengthOf(to - from)), direction((to - from) * (1 / length)) {}

        double length;
        Point direction;
    };

    Point sideOf(Point direction) const { return {direction.y * radius_, -direction.x * radius_}; }

    template <class Iterator>
    void addSide(Iterator begin, Iterator end, bool closed) {
        Leg before = closed ? Leg(end[-1], begin[0]) : Leg(begin[0], begin[1]);
        for (Iterator at = closed ? begin : begin + 1; at != (closed ? end : end - 1); ++at) {
            const Leg after(*at, at + 1 == end ? *begin : at[1]);
            addJoin(*at, before, after);
            before = after;
        }
        closed ? edge_.endChain(true) : addCap(end[-1], before.direction);
    }

    void addJoin(Point at, const Leg& before, const Leg& after) {
        const Point from = sideOf(before.direction), to = sideOf(after.direction);
        const double sine = before.direction.x * after.direction.y - before.direction.y * after.direction.x;
        const double nearness = 1 + dot(before.direction, after.direction);  // 2 straight on, 0 straight back
        const auto tipWithin = [&](double reach) { return 2 * radius_ * radius_ <= nearness * reach * reach; };
        const bool inner = sine < 0;
        // An inner tip cuts radius * tan(turn / 2) off both legs, and may use less than half of
        // the shorter, as the next join may need the rest: a right angle at radius 5 needs legs
        // longer than 10. An outer tip lies radius * sqrt(2 / nearness) away; without a miter join
        // it is taken only if it overshoots by no more than the tolerance.
        const bool pointed = inner ? -sine * radius_ < nearness * std::min(before.length, after.length) / 2
                                   : tipWithin(stroke_.join == Stroke::Join::miter ? radius_ * Stroke::MITER_LIMIT
                                                                                   : radius_ + tolerance_);
        if (pointed) return edge_.add(at + (from + to) * (1 / nearness));
        edge_.add(at + from);
        // Where short legs meet, the way through the spine keeps the inner side from winding backwards.
        if (inner)
            edge_.add(at);
        else if (stroke_.join == Stroke::Join::round)
            addArc(at, from, to);
        edge_.add(at + to);
    }

    void addCap(Point at, Point direction) {
        const Point side = sideOf(direction);
        const Point beyond = stroke_.cap == Stroke::Cap::square ? direction * radius_ : Point{};
        edge_.add(at + side + beyond);
        if (stroke_.cap == Stroke::Cap::round) addArc(at, side, -side);
        edge_.add(at - side + beyond);
    }

    /// Clockwise, by half a turn at most, and without its ends.
    void addArc(Point centre, Point from, Point to) {
        // Goes on while more than one step is left, so it never passes `to`.
        while (dot(from, to) < arcStep_.x * radius_ * radius_) {
            from = {from.x * arcStep_.x - from.y * arcStep_.y, from.x * arcStep_.y + from.y * arcStep_.x};
            edge_.add(centre + from);
        }
    }

    const Stroke& stroke_;
    double radius_;
    double tolerance_;
    Point arcStep_;  ///< the cosine and the sine
    Outline& edge_;
};

void Outline::clear() {
    points_.clear();
    chains_.clear();
}

void Outline::add(Point point) {
    // Only points of the same chain are compared, so a chain may begin where the last one ended.
    if (points_.size() == chainBegin() || !coincide(point, points_.back())) points_.push_back(point);
}

void Outline::endChain(bool closed) {
    const std::size_t begin = chainBegin();
    while (closed && points_.size() > begin + 1 && coincide(points_[begin], points_.back())) points_.pop_back();
    // An empty chain leaves no trace, so callers need not check; a single point is kept.
    if (points_.size() > begin) chains_.push_back({points_.size(), closed});
}

void Outline::addCurve(Point p0, Point p1, Point p2, Point p3, double tolerance) {
    const Point first = p0 - p1 * 2 + p2, second = p1 - p2 * 2 + p3;
    const double bend = std::sqrt(std::max(dot(first, first), dot(second, second)));
    // A cubic cut into n lines strays by at most 0.75 * bend / (n * n). Bend 12 and tolerance 0.1
    // give sqrt(90) = 9.49, so 10 lines. The limit comes before the conversion, since a huge value
    // would not fit an int.
    const int lines = 1 + int(std::min(MOST_LINES_IN_A_CURVE, std::sqrt(0.75 * bend / tolerance)));
    const double step = 1.0 / lines;
    for (int i = 1; i < lines; ++i) {
        const double t = i * step;
        add(p0 + ((p1 - p0) * 3 + (first * 3 + (second - first) * t) * t) * t);
    }
    add(p3);
}

void Outline::follow(const Path& path, double tolerance) {
    clear();
    const float* next = path.coordinates.data();
    const auto take = [&next] {
        next += 2;
        return Point{next[-2], next[-1]};
    };
    Point start, pen;
    for (const Path::Verb verb : path.verbs) {
        if (verb == Path::Verb::move) {
            endChain(false);
            pen = start = take();
        } else if (verb == Path::Verb::close) {
            endChain(true);
            pen = start;
        } else if (verb == Path::Verb::line) {
            // Begins the chain after a move or a close, which leave it empty; otherwise this point
            // is already the last and is dropped.
            add(pen);
            add(pen = take());
        } else {
            const Point from = pen, control1 = take(), control2 = take();
            add(from);
            addCurve(from, control1, control2, pen = take(), tolerance);
        }
    }
    endChain(false);
}

// Needs at least one length and a sum above zero, or the inner loop would not end.
void Outline::dash(const Outline& whole, const std::vector<float>& lengths) {
    clear();
    whole.forEachChain([&](std::span<const Point> points, bool closed) {
        std::size_t index = 0;  // even for a dash, odd for a gap
        // Measured from the start of the current line. With lengths 4, 2 and a line of 10 it goes
        // 4, 6, 10, which gives dashes from 0 to 4 and from 6 to 10.
        double left = lengths[0];
        add(points[0]);
        for (std::size_t i = 1; i < points.size() + closed; ++i) {
            const Point from = points[i - 1], to = points[i % points.size()];
            const double length = lengthOf(to - from);
            // The index itself is not wrapped, so with lengths 5, 3, 2 the second round begins
            // with a gap of 5.
            for (; left < length; left += lengths[++index % lengths.size()]) {
                add(from + (to - from) * (left / length));
                if (index % 2 == 0) endChain(false);
            }
            left -= length;
            if (index % 2 == 0) add(to);
        }
        endChain(false);
    });
}

void Outline::stroke(const Outline& spine, const Stroke& stroke, double tolerance) {
    clear();
    Pen pen(stroke, tolerance, *this);
    spine.forEachChain([&pen](std::span<const Point> points, bool closed) { pen.draw(points, closed); });
}

}  // namespace platform
