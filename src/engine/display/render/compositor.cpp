#include "engine/display/render/compositor.h"

#include <list>

#include "engine/display/render/hash.h"

namespace engine {
namespace {

/// A large drawing is kept in squares of this many pixels, so that what is empty or out of view costs nothing.
constexpr int TILE_SIZE = 512;

/// Calls `visit(key, tile)` for the leaf's tiles that touch `area`; a tile counts from the corner of the extent.
template <class Visit>
void forEachTile(const Item& leaf, const PixelRect& area, Visit visit) {
    const PixelRect own{0, 0, leaf.extent.width, leaf.extent.height};
    const PixelRect wanted = area.moved(-leaf.extent.x, -leaf.extent.y);
    for (int y = wanted.y - wanted.y % TILE_SIZE; y < wanted.bottom(); y += TILE_SIZE)
        for (int x = wanted.x - wanted.x % TILE_SIZE; x < wanted.right(); x += TILE_SIZE)
            visit(Hash(leaf.look, x, y).value(), own.intersection({x, y, TILE_SIZE, TILE_SIZE}));
}

Figure opaque(Figure figure) {
    if (figure.fill) figure.fill = Paint{};
    if (figure.stroke) figure.stroke->paint = {};
    return figure;
}

}  // namespace

void Compositor::Canvas::lay(const Surface& source, const PixelRect& place, const PixelRect& area, double alpha,
                             Surface::Blend blend) const {
    const PixelRect shared = area.intersection(place);
    if (shared.empty()) return;
    surface.blit(source, Matrix::translation(place.x - x, place.y - y), shared.moved(-x, -y), alpha, blend);
}

void Compositor::paint(const Item& root, Surface& target, const PixelRect& area) {
    paintItem(root, {target}, area);
}

void Compositor::paintItem(const Item& item, const Canvas& canvas, PixelRect area) {
    area = area.intersection(item.bounds);
    if (area.empty()) return;
    if (item.resampledFrom != 0)
        paintResampled(item, canvas, area);
    else if (!item.isGroup())
        paintTiles(item, canvas, area);
    else if (item.isIsolated())
        paintIsolated(item, canvas, area);
    else
        for (const Item& child : item.children) paintItem(child, canvas, area);
}

void Compositor::paintTiles(const Item& leaf, const Canvas& canvas, const PixelRect& area) {
    forEachTile(leaf, area, [&](std::uint64_t key, const PixelRect& tile) {
        const Raster* raster = cache_.find(key);
        if (!raster) {
            const Matrix transform = Matrix::translation(-leaf.extent.x, -leaf.extent.y) * leaf.transform;
            raster = &cache_.add(key, rasterise(leaf, transform, tile));
        }
        if (raster->surface)
            canvas.lay(*raster->surface, raster->area.moved(leaf.extent.x, leaf.extent.y), area, leaf.alpha);
    });
}

void Compositor::paintResampled(const Item& leaf, const Canvas& canvas, const PixelRect& area) {
    const double scale = leaf.resampledFrom;
    const std::uint64_t key = Hash(leaf.drawing->id(), scale, leaf.colours, leaf.shapeOnly).value();
    const Raster* raster = cache_.find(key);
    if (!raster) {
        const Matrix upright = Matrix::scaling(scale, scale);
        const PixelRect all = PixelRect::covering(upright.apply(leaf.drawing->reach())).inflated(1);
        raster = &cache_.add(key, rasterise(leaf, upright, all));
    }
    if (!raster->surface) return;
    const Matrix transform = Matrix::translation(-canvas.x, -canvas.y) * leaf.transform *
                             Matrix::scaling(1 / scale, 1 / scale) *
                             Matrix::translation(raster->area.x, raster->area.y);
    canvas.surface.blit(*raster->surface, transform, area.moved(-canvas.x, -canvas.y), leaf.alpha,
                        Surface::Blend::over);
}

void Compositor::paintIsolated(const Item& group, const Canvas& canvas, const PixelRect& area) {
    const Raster* raster = cache_.find(group.look);
    // A filter needs all of its group at once. Any other group is worth keeping only once it has held still.
    if (!raster && (!group.filters.empty() || lastGroups_.contains(group.look))) {
        const PixelRect own{0, 0, group.extent.width, group.extent.height};
        raster = &cache_.add(group.look, {assembleGroup(group, group.extent), own});
    }
    if (raster)
        canvas.lay(*raster->surface, group.extent, area, group.alpha);
    else
        canvas.lay(*assembleGroup(group, area), area, area, group.alpha);
}

Raster Compositor::rasterise(const Item& leaf, const Matrix& transform, const PixelRect& area) {
    std::vector<const Figure*> figures;
    std::list<Figure> opaqueCopies;
    Raster raster{nullptr, leaf.text ? area : PixelRect{}};
    for (std::size_t i = 0; leaf.drawing && i < leaf.drawing->figures().size(); ++i) {
        if (leaf.drawing->reach(i).empty()) continue;
        // The spare pixel keeps the edges clear, as resampling needs them.
        const PixelRect reach = PixelRect::covering(transform.apply(leaf.drawing->reach(i))).inflated(1);
        if (reach.intersection(area).empty()) continue;
        const Figure& figure = leaf.drawing->figures()[i];
        figures.push_back(leaf.shapeOnly ? &opaqueCopies.emplace_back(opaque(figure)) : &figure);
        raster.area = raster.area.united(reach.intersection(area));
    }
    if (raster.area.empty()) return raster;

    raster.surface = painter_.makeSurface(raster.area.width, raster.area.height);
    const Matrix toSurface = Matrix::translation(-raster.area.x, -raster.area.y) * transform;
    if (leaf.text)
        raster.surface->write(leaf.text->text, leaf.text->font, toSurface, leaf.colours.apply(leaf.text->colour));
    else
        raster.surface->fill(figures, toSurface, leaf.colours, smooth_);
    return raster;
}

std::unique_ptr<Surface> Compositor::assemble(const std::vector<Item>& items, const PixelRect& area) {
    auto surface = painter_.makeSurface(area.width, area.height);
    for (const Item& item : items) paintItem(item, {*surface, area.x, area.y}, area);
    return surface;
}

std::unique_ptr<Surface> Compositor::assembleGroup(const Item& group, const PixelRect& area) {
    auto surface = assemble(group.children, area);
    if (!group.mask.empty()) surface->blit(*assemble(group.mask, area), {}, surface->bounds(), 1, Surface::Blend::mask);
    for (const Filter& filter : group.filters) surface = filtered(*surface, filter);
    return surface;
}

std::unique_ptr<Surface> Compositor::filtered(const Surface& source, const Filter& filter) {
    const PixelRect all = source.bounds();
    auto result = source.glow(filter);
    const int dx = int(std::lround(filter.distance * std::cos(toRadians(filter.angle))));
    const int dy = int(std::lround(filter.distance * std::sin(toRadians(filter.angle))));
    if (dx != 0 || dy != 0) {
        auto moved = painter_.makeSurface(all.width, all.height);
        Canvas{*moved}.lay(*result, all.moved(dx, dy), all, 1);
        result = std::move(moved);
    }
    Canvas{*result}.lay(source, all, all, 1);
    return result;
}

void Compositor::endFrame(const Item& root, std::size_t budgetBytes) {
    std::unordered_set<std::uint64_t> groups;
    keep(root, groups);
    lastGroups_ = std::move(groups);
    cache_.endFrame(budgetBytes);
}

void Compositor::keep(const Item& item, std::unordered_set<std::uint64_t>& groups) {
    if (!item.isGroup()) {
        forEachTile(item, item.bounds, [this](std::uint64_t key, const PixelRect&) { cache_.find(key); });
        return;
    }
    if (item.isIsolated()) {
        groups.insert(item.look);
        if (cache_.find(item.look)) return;
    }
    for (const Item& child : item.children) keep(child, groups);
    for (const Item& part : item.mask) keep(part, groups);
}

}  // namespace engine
