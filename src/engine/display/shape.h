#pragma once

#include <memory>

#include "engine/display/display_object.h"
#include "engine/display/drawing.h"

namespace engine {

/// Shows one drawing: a layer of a timeline, or lines and fills that are made at run time.
class Shape : public DisplayObject {
public:
    explicit Shape(std::shared_ptr<const Drawing> drawing = nullptr) : drawing_(std::move(drawing)) {}

    /// Null while there is nothing to show.
    const std::shared_ptr<const Drawing>& drawing() const { return drawing_; }

    /// Each adds a figure on top of those that are there.
    void fill(Path path, Colour colour);
    void stroke(Path path, Colour colour, double lineWidth);
    void clear() { drawing_.reset(); }

    std::optional<Rect> boundsUnder(const Matrix& transform) const override;
    bool covers(Point local) const override { return drawing_ && drawing_->contains(local); }

private:
    void add(Figure figure);

    std::shared_ptr<const Drawing> drawing_;
};

}  // namespace engine
