#pragma once

#include <span>
#include <vector>

#include "engine/display/drawing.h"

namespace platform {

/// Chains of straight lines.
class Outline {
public:
    struct Chain {
        std::size_t end = 0;  ///< in `points`; it begins where the one before it ends
        bool closed = false;
    };

    /// Each replaces what is there. No line strays further than `tolerance` from the curve that it stands for.
    void follow(const engine::Path& path, double tolerance);
    void dash(const Outline& whole, const std::vector<float>& lengths);
    /// The edge of what a pen paints along `spine`, to be filled by the non-zero rule.
    void stroke(const Outline& spine, const engine::Stroke& pen, double tolerance);

    /// Calls `visit(points, closed)`. Neighbours differ, and a closed chain does not repeat its start.
    template <class Visit>
    void forEachChain(Visit visit) const {
        std::size_t begin = 0;
        for (const Chain& chain : chains_) {
            visit(std::span(points_.data() + begin, chain.end - begin), chain.closed);
            begin = chain.end;
        }
    }

private:
    friend class Pen;

    void clear();
    void add(engine::Point point);
    void addCurve(engine::Point p0, engine::Point p1, engine::Point p2, engine::Point p3, double tolerance);
    void endChain(bool closed);
    std::size_t chainBegin() const { return chains_.empty() ? 0 : chains_.back().end; }

    std::vector<engine::Point> points_;
    std::vector<Chain> chains_;
};

}  // namespace platform
