/*
 * Walks the live display objects and writes down what they show as a tree of items. `addObject`
 * decides whether an object needs a group of its own, and `addContent` adds its content, going
 * back to `addObject` for each child. Transforms and colours are multiplied on the way down, while
 * alpha, masks and filters stay with the groups.
 */
#include "engine/display/render/flatten.h"

#include "engine/display/bitmap.h"
#include "engine/display/container.h"
#include "engine/display/shape.h"
#include "engine/display/text_field.h"

namespace engine {
namespace {

/// Anything fainter changes no pixel.
constexpr double LEAST_ALPHA = 0.5 / 255;

/// What an object inherits from those around it.
struct Context {
    Matrix transform;
    ColourTransform colours;
    double filterScale = 1;
    bool inMask = false;  ///< only shapes count: alpha and filters do not
};

Filter adapted(Filter filter, double scale, const ColourTransform& colours) {
    filter.colour = colours.apply(filter.colour);
    filter.blurX *= scale;
    filter.blurY *= scale;
    filter.distance *= scale;
    return filter;
}

/// Brings an item that was made in an object's own coordinates into the list's.
void adopt(Item& item, const Context& context) {
    item.transform = context.transform * item.transform;
    item.colours = context.colours * item.colours;
    // Filters take a single scale, so a stretch of 2 by 8 counts as its average, 4.
    for (Filter& filter : item.filters) filter = adapted(filter, magnification(context.transform), context.colours);
    for (Item& child : item.children) adopt(child, context);
    for (Item& part : item.mask) adopt(part, context);
}

void addObject(DisplayObject& object, const Context& context, double alpha, std::vector<Item>& list);

void addContent(DisplayObject& object, const Context& context, std::vector<Item>& list) {
    if (const Container* container = object.asContainer()) {
        for (DisplayObject* child : container->children()) {
            // Within a mask even a child with alpha 0 counts, though one that is not visible does
            // not. Elsewhere alpha is capped at 1, and 0.001 is below the limit of about 0.002 and
            // is skipped.
            const double alpha = context.inMask ? 1 : std::min(child->alpha(), 1.0);
            if (!child->visible || child->isMask() || alpha < LEAST_ALPHA) continue;
            Context inner = context;
            inner.transform = context.transform * child->matrix();
            addObject(*child, inner, alpha, list);
        }
    } else if (const auto* shape = dynamic_cast<Shape*>(&object)) {
        if (shape->drawing())
            list.push_back({.drawing = shape->drawing(),
                            .transform = context.transform,
                            .colours = context.colours,
                            .shapeOnly = context.inMask});
    } else if (const auto* field = dynamic_cast<TextField*>(&object)) {
        adopt(list.emplace_back(field->picture()), context);
    } else if (const auto* bitmap = dynamic_cast<Bitmap*>(&object)) {
        adopt(list.emplace_back(bitmap->data()->picture()), context);
    }
}

void addMask(DisplayObject& masked, const Context& context, std::vector<Item>& list) {
    DisplayObject& mask = *masked.mask();
    const std::optional<Matrix> fromStage = masked.globalMatrix().inverted();
    // An object squashed to no area has no inverse. The mask then stays empty, and `addObject`
    // drops the object.
    if (!fromStage) return;
    // Leads from the mask's coordinates to those of the masked object, through the stage unless
    // the mask is its direct child. With the mask at x 130 and the object at x 100, it moves by
    // 30.
    const Matrix relative = mask.parent() == &masked ? mask.matrix() : *fromStage * mask.globalMatrix();
    addContent(mask, {.transform = context.transform * relative, .inMask = true}, list);
}

void addObject(DisplayObject& object, const Context& outer, double alpha, std::vector<Item>& list) {
    Context context = outer;
    if (object.colourTransform != ColourTransform{}) context.colours = outer.colours * object.colourTransform;
    const bool masked = object.mask() && !context.inMask;
    const bool filtered = !object.filters.empty() && !context.inMask;
    // With nothing to be done to the object as a whole, its content joins the list around it
    // without a group.
    if (alpha == 1 && !masked && !filtered && !object.cacheAsBitmap) return addContent(object, context, list);

    Item group{.transform = context.transform, .alpha = alpha, .cached = object.cacheAsBitmap};
    addContent(object, context, group.children);
    if (masked) addMask(object, context, group.mask);
    // A mask without content covers nothing, so it hides the object altogether.
    if (group.children.empty() || (masked && group.mask.empty())) return;
    if (filtered)
        for (const Filter& filter : object.filters)
            group.filters.push_back(adapted(filter, context.filterScale, context.colours));

    // A lone item has no siblings to overlap, so alpha can be multiplied into it: 0.5 on 0.5 gives
    // 0.25, and no group has to be composed apart.
    if (group.children.size() == 1 && !masked && !filtered) {
        list.push_back(std::move(group.children.front()));
        list.back().alpha *= alpha;
    } else {
        list.push_back(std::move(group));
    }
}

}  // namespace

Item flatten(DisplayObject& root, const Matrix& transform, double filterScale) {
    Item list;
    addObject(root, {.transform = transform, .filterScale = filterScale}, 1, list.children);
    return list;
}

}  // namespace engine
