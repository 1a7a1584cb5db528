/*
 * Keeps a picture as one cached root item, to which each draw appends a flattened item of its
 * source, masked to the clipped part of the picture.
 */
#include "engine/display/bitmap.h"

#include "engine/display/render/flatten.h"

namespace engine {

BitmapData::BitmapData(double width, double height)
    : rect_{0, 0, width, height}, picture_(std::make_unique<Item>(Item{.cached = true})) {}

BitmapData::~BitmapData() = default;

void BitmapData::draw(DisplayObject& source, const Matrix& transform, std::optional<Rect> clip) {
    Item drawn = flatten(source, transform, 1);
    drawn.mask.push_back(boxItem(rect_.intersection(clip.value_or(rect_))));
    picture_->children.push_back(std::move(drawn));
}

}  // namespace engine
