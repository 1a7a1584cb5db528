#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/painter.h"

namespace engine {

/// A piece of a line of text in one font and colour. Its baseline starts at the origin.
struct TextRun {
    std::string text;
    Font font;
    Colour colour;
    double width = 0;
};

/// An entry of a display list: a drawing, a run of text, or else a group of further items.
struct Item {
    std::shared_ptr<const Drawing> drawing;
    std::shared_ptr<const TextRun> text;
    Matrix transform;  ///< all the way to the list's own coordinates, not just to the group's
    ColourTransform colours;
    double alpha = 1;
    bool shapeOnly = false;  ///< the drawing is part of a mask, and covers fully however transparent its paints are

    std::vector<Item> children;   ///< back to front
    std::vector<Item> mask;       ///< when there is one, the children show only as far as it covers them
    std::vector<Filter> filters;  ///< in the list's own units, and applied after the mask
    bool cached = false;          ///< the group is expected to stay as it is

    // What placing the item on the pixels of a surface finds out.
    PixelRect extent;          ///< of its raster
    PixelRect bounds;          ///< the share of the extent that shows
    std::uint64_t look = 0;    ///< the same for items with the same raster, wherever they are and whatever their alpha
    double resampledFrom = 0;  ///< when not 0, the drawing is shown by transforming an upright raster of this scale

    bool isGroup() const { return !drawing && !text; }

    /// Whether the children have to be put together apart from what lies behind them.
    bool isIsolated() const { return alpha < 1 || cached || !mask.empty() || !filters.empty(); }
};

/// A rectangle in one colour.
inline Item boxItem(const Rect& rect, Colour colour = {}) {
    return {.drawing = std::make_shared<Drawing>(std::vector<Figure>{{Path::rectangle(rect), Paint{colour}}})};
}

/// How much a transform magnifies, on average.
inline double magnification(const Matrix& m) {
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

}  // namespace engine
