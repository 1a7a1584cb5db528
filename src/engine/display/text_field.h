#pragma once

#include "engine/display/display_object.h"
#include "engine/display/text_format.h"

namespace engine {

/// A box of text. Its origin is its upper left corner.
class TextField : public DisplayObject {
public:
    explicit TextField(TextDef def = {}) : def_(std::move(def)) {}

    const std::string& text() const { return def_.text; }
    void setText(std::string text) { def_.text = std::move(text); }

    std::optional<Rect> boundsUnder(const Matrix& transform) const override { return transform.apply(box()); }
    bool covers(Point local) const override { return box().contains(local); }

private:
    Rect box() const { return {0, 0, def_.width, def_.height}; }

    TextDef def_;
};

}  // namespace engine
