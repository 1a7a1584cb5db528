#include "engine/display/render/placer.h"

#include "engine/display/render/hash.h"

namespace engine {
namespace {

/// The most by which rounding a scale or a rotation moves a drawing's edge, in pixels.
constexpr double SHAPE_TOLERANCE = 0.25;

/// Each position between two pixels costs a raster of its own, so larger things get fewer: areas in pixels.
constexpr double HALF_STEPS_FROM = 300 * 300;
constexpr double WHOLE_STEPS_FROM = 900 * 900;

double roundTo(double value, double step) {
    return std::floor(value / step + 0.5) * step;
}

Rect reachOf(const Item& leaf) {
    if (leaf.drawing) return leaf.drawing->reach();
    const double size = leaf.text->font.size;  // accents, tails and swashes stand out of the line
    return {-size / 2, -1.5 * size, leaf.text->width + size, 2.25 * size};
}

std::uint64_t contentOf(const Item& leaf) {
    if (leaf.drawing) return leaf.drawing->id();
    const TextRun& run = *leaf.text;
    return Hash(std::hash<std::string>()(run.text), run.font.face, run.font.size, run.font.bold, run.colour).value();
}

/// Rounds about the middle of the content, which may lie far from its origin. All steps are powers of two, so that
/// the result can be moved by whole pixels without any error.
Matrix rounded(const Matrix& exact, const Rect& content, double positionStep) {
    const Point anchor{std::round(content.centre().x), std::round(content.centre().y)};
    const double radius = std::max(content.width, content.height) / 2 + 1;
    const double step = std::exp2(std::floor(std::log2(2 * SHAPE_TOLERANCE / radius)));
    Matrix result{roundTo(exact.a, step), roundTo(exact.b, step), roundTo(exact.c, step), roundTo(exact.d, step)};
    const Point wanted = exact.apply(anchor), turned = result.apply(anchor);
    result.tx = roundTo(wanted.x, positionStep) - turned.x;
    result.ty = roundTo(wanted.y, positionStep) - turned.y;
    return result;
}

/// The rectangle, when the path is an upright one.
std::optional<Rect> asRectangle(const Path& path) {
    const std::vector<float>& xy = path.coordinates;
    const bool returns = xy.size() == 10 && xy[8] == xy[0] && xy[9] == xy[1];
    if (xy.size() != 8 && !returns) return {};
    if (std::count(path.verbs.begin(), path.verbs.end(), Path::Verb::line) < 3) return {};
    const bool acrossFirst = xy[1] == xy[3] && xy[2] == xy[4] && xy[5] == xy[7] && xy[6] == xy[0];
    const bool downFirst = xy[0] == xy[2] && xy[3] == xy[5] && xy[4] == xy[6] && xy[7] == xy[1];
    return acrossFirst || downFirst ? path.bounds() : std::nullopt;
}

/// Most masks are upright rectangles, and those need no raster: they only crop.
std::optional<PixelRect> asCrop(const std::vector<Item>& mask, Point shift) {
    if (mask.size() != 1 || !mask[0].drawing || mask[0].drawing->figures().size() != 1) return {};
    const Matrix& transform = mask[0].transform;
    const Figure& figure = mask[0].drawing->figures()[0];
    const bool solid = figure.fill && !figure.stroke && !figure.clip;
    const auto rectangle = solid && transform.b == 0 && transform.c == 0 ? asRectangle(figure.path) : std::nullopt;
    if (!rectangle) return {};
    const Rect r = transform.apply(*rectangle);
    return PixelRect::covering(Rect::fromEdges(std::round(r.left() + shift.x), std::round(r.top() + shift.y),
                                               std::round(r.right() + shift.x), std::round(r.bottom() + shift.y)));
}

/// How far filters spread beyond their object, in pixels.
int spreadOf(const std::vector<Filter>& filters) {
    double spread = 0;
    for (const Filter& filter : filters)
        spread += std::ceil((std::max({filter.blurX, filter.blurY, 1.0}) - 1) / 2) * filter.quality +
                  std::ceil(std::abs(filter.distance));
    return int(spread);
}

PixelRect boundsOf(const std::vector<Item>& items) {
    PixelRect bounds;
    for (const Item& item : items) bounds = bounds.united(item.bounds);
    return bounds;
}

std::uint64_t lookOf(const Item& group) {
    Hash hash(group.extent.width, group.extent.height, group.children.size());
    const int dx = -group.extent.x, dy = -group.extent.y;
    for (const std::vector<Item>* items : {&group.children, &group.mask})
        for (const Item& item : *items)
            hash.add(item.look, item.alpha, item.extent.moved(dx, dy), item.bounds.moved(dx, dy));
    for (const Filter& filter : group.filters) hash.add(filter);
    return hash.value();
}

}  // namespace

void Placer::place(Item& root, const PixelRect& view, double finestStep) {
    view_ = view;
    finestStep_ = finestStep;
    placeItem(root, view, {});
    motion_.endFrame();
}

void Placer::placeItem(Item& item, const PixelRect& limit, Point shift) {
    item.transform.tx += shift.x;
    item.transform.ty += shift.y;
    if (item.isGroup())
        placeGroup(item, limit, shift);
    else
        placeLeaf(item, limit);
}

void Placer::placeAll(std::vector<Item>& items, const PixelRect& limit, Point shift) {
    for (Item& item : items) placeItem(item, limit, shift);
    std::erase_if(items, [](const Item& item) { return item.bounds.empty(); });
}

void Placer::placeLeaf(Item& item, const PixelRect& limit) {
    const Rect content = reachOf(item);
    const Rect covered = item.transform.apply(content);
    if (!covered.intersects(limit.rect()) || !std::isfinite(covered.width + covered.height)) return;

    const double area = covered.width * covered.height;
    const double step = area >= WHOLE_STEPS_FROM ? 1 : std::max(finestStep_, area >= HALF_STEPS_FROM ? 0.5 : 0);
    const Matrix transform = rounded(item.transform, content, step);
    if (item.drawing) item.resampledFrom = motion_.resamplingScale(*item.drawing, transform, view_);
    if (item.resampledFrom == 0) item.transform = transform;

    item.extent = PixelRect::covering(item.transform.apply(content));
    item.bounds = item.extent.intersection(limit);
    const Matrix inRaster = Matrix::translation(-item.extent.x, -item.extent.y) * item.transform;
    item.look = Hash(contentOf(item), inRaster, item.colours, item.shapeOnly, item.resampledFrom).value();
}

void Placer::placeGroup(Item& group, const PixelRect& limit, Point shift) {
    if (group.cached || !group.filters.empty()) {
        // The group moves as one piece, and with a filter, which makes its raster dear, in coarser steps.
        const double step = group.filters.empty() ? finestStep_ : std::min(2 * finestStep_, 1.0);
        const Point origin{group.transform.tx, group.transform.ty};
        shift = shift + Point{roundTo(origin.x, step), roundTo(origin.y, step)} - origin;
    }

    const int spread = spreadOf(group.filters);
    PixelRect inner = limit.inflated(spread);
    if (const auto crop = asCrop(group.mask, shift)) {
        inner = inner.intersection(*crop);
        group.mask.clear();
    } else if (!group.mask.empty()) {
        placeAll(group.mask, inner, shift);
        inner = boundsOf(group.mask);
    }
    placeAll(group.children, inner, shift);

    group.extent = boundsOf(group.children).inflated(spread);
    group.bounds = group.extent.intersection(limit);
    group.look = lookOf(group);
}

}  // namespace engine
