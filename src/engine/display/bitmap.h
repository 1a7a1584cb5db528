#pragma once

#include <memory>

#include "engine/display/display_object.h"

namespace engine {

struct Item;

/// A still picture of a fixed size, transparent at first. It records what is drawn into it and not the pixels, so it
/// is sharp in any window; while it holds still it costs one copy, however much it holds.
class BitmapData {
public:
    BitmapData(double width, double height);
    ~BitmapData();

    const Rect& rect() const { return rect_; }

    /// Adds what the object shows now, on or off the stage; its own place, alpha and visibility do not count.
    /// `transform` leads from its coordinates to the picture's, and only `clip` of the picture changes.
    /// Filters keep their size whatever the transform, and from then on scale with the picture.
    void draw(DisplayObject& source, const Matrix& transform = {}, std::optional<Rect> clip = {});

    /// For the renderer.
    const Item& picture() const { return *picture_; }

private:
    Rect rect_;
    std::unique_ptr<Item> picture_;
};

/// Shows a picture, which any number of bitmaps may share. Its origin is its upper left corner.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data) : data_(std::move(data)) {}

    const std::shared_ptr<const BitmapData>& data() const { return data_; }

    std::optional<Rect> boundsUnder(const Matrix& transform) const override { return transform.apply(data_->rect()); }
    bool covers(Point local) const override { return data_->rect().contains(local); }

private:
    std::shared_ptr<const BitmapData> data_;
};

}  // namespace engine
