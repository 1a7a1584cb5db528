/*
 * Turns a tree of placed items into a flat pile of layers and lets the target surface compose
 * them. `addItem` sends each visible item down one of the paths for tiles, resampled drawings,
 * isolated groups or plain groups. Isolated groups run through the same walk again, into a surface
 * of their own. Layers only borrow their surfaces, from the cache or from the pile's `passing`, so
 * both must hold them until the composing is done. `endFrame` advances the frame count by which
 * groups are recognised.
 */
#include "engine/display/render/compositor.h"

#include <array>
#include <list>
#include <utility>

#include "engine/display/render/hash.h"

namespace engine {
namespace {

/// A large drawing is kept in squares of this many pixels, so that what is empty or out of view costs nothing.
/// With a power of two, the rows of a tile would crowd each other out of the processor's cache.
constexpr int TILE_SIZE = 496;

/// In frames. A group whose loop is longer may be put together afresh each time round.
constexpr std::uint64_t LONGEST_LOOP = 48;

constexpr Colour TRANSPARENT{0, 0, 0, 0};

/// Calls `visit(key, tile)` for the leaf's tiles that touch `area`; a tile counts from the corner of the extent.
template <class Visit>
void forEachTile(const Item& leaf, const PixelRect& area, Visit visit) {
    const PixelRect own{0, 0, leaf.extent.width, leaf.extent.height};
    // Now counted from the corner of the extent, where no coordinate is negative as long as the
    // area lies in the extent; the % below rounds down only then. Columns 500 to 999 start at 496
    // and visit the tiles at 496 and 992.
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

// Both places come in the list's coordinates, and the layer is stored in those of the pile's own
// surface. With the pile at x 100 and the source at x 130, the source is moved by 30.
void Compositor::Pile::add(const Surface& source, const PixelRect& sourcePlace, const PixelRect& area, double alpha) {
    const PixelRect shared = area.intersection(sourcePlace);
    if (shared.empty()) return;
    layers.push_back({&source, Matrix::translation(sourcePlace.x - place.x, sourcePlace.y - place.y),
                      shared.moved(-place.x, -place.y), alpha});
}

std::vector<PixelRect> Compositor::paint(const Item& root, Surface& target, std::span<const PixelRect> areas,
                                         Colour background) {
    Pile pile{target.bounds(), areas};
    // The list is walked even when no area is to be painted, so that `sightings_` and the lookups
    // in the cache keep up with what is in view.
    addItem(root, pile);
    return areas.empty() ? std::vector<PixelRect>{} : target.compose(areas, background, pile.layers);
}

void Compositor::addItem(const Item& item, Pile& pile) {
    const PixelRect area = pile.place.intersection(item.bounds);
    if (area.empty()) return;
    if (item.resampledFrom != 0)
        addResampled(item, area, pile);
    else if (!item.isGroup())
        addTiles(item, area, pile);
    else if (item.isIsolated())
        addIsolated(item, area, pile);
    else
        for (const Item& child : item.children) addItem(child, pile);
}

void Compositor::addTiles(const Item& leaf, const PixelRect& area, Pile& pile) {
    forEachTile(leaf, area, [&](std::uint64_t key, const PixelRect& tile) {
        // The key holds the look and the tile but not the place, so a leaf that moves by whole
        // pixels finds its tiles again.
        const Raster* raster = cache_.find(key);
        if (!raster) {
            const Matrix transform = Matrix::translation(-leaf.extent.x, -leaf.extent.y) * leaf.transform;
            raster = &cache_.add(key, rasterise(leaf, transform, tile));
        }
        // A tile that no figure touches is cached without a surface, which saves going through the
        // figures again.
        if (raster->surface)
            pile.add(*raster->surface, raster->area.moved(leaf.extent.x, leaf.extent.y), area, leaf.alpha);
    });
}

void Compositor::addResampled(const Item& leaf, const PixelRect& area, Pile& pile) {
    const double scale = leaf.resampledFrom;
    // The pose is left out of the key: one upright raster serves while the drawing turns or sways,
    // until the scale or the colours change.
    const std::uint64_t key = Hash(leaf.drawing->id(), scale, leaf.colours, leaf.shapeOnly).value();
    const Raster* raster = cache_.find(key);
    if (!raster) {
        const Matrix upright = Matrix::scaling(scale, scale);
        const PixelRect all = PixelRect::covering(upright.apply(leaf.drawing->reach())).inflated(1);
        raster = &cache_.add(key, rasterise(leaf, upright, all));
    }
    if (!raster->surface) return;
    // Read from the right: from the raster's pixels to upright ones, to the drawing's units, to
    // the list and to the pile's surface. At scale 2 with the raster's area at x -1, its column 10
    // is 9 upright, or 4.5 units.
    const Matrix transform = Matrix::translation(-pile.place.x, -pile.place.y) * leaf.transform *
                             Matrix::scaling(1 / scale, 1 / scale) *
                             Matrix::translation(raster->area.x, raster->area.y);
    pile.layers.push_back({raster->surface.get(), transform, area.moved(-pile.place.x, -pile.place.y), leaf.alpha});
}

void Compositor::addIsolated(const Item& group, const PixelRect& area, Pile& pile) {
    // A look never met before reads as 0, which is no frame number since they start at 1. A second
    // group of the same look in one frame already counts as known.
    const bool known = std::exchange(sightings_[group.look], frame_) != 0;
    const Raster* raster = cache_.find(group.look);
    // A filter needs all of its group at once. Any other group is worth keeping only once it has held still, or has
    // come round again.
    if (!raster && (!group.filters.empty() || known)) {
        const PixelRect own{0, 0, group.extent.width, group.extent.height};
        raster = &cache_.add(group.look, {assembleGroup(group, group.extent), own});
    }
    if (raster) return pile.add(*raster->surface, group.extent, area, group.alpha);

    // A group that is not kept is assembled only as far as it is needed, in one rectangle round
    // all the wanted pieces. `passing` owns the surface, whose address holds when the vector
    // grows.
    PixelRect needed;
    for (const PixelRect& wanted : pile.wanted) needed = needed.united(wanted.intersection(area));
    if (!needed.empty())
        pile.add(*pile.passing.emplace_back(assembleGroup(group, needed)), needed, needed, group.alpha);
}

Raster Compositor::rasterise(const Item& leaf, const Matrix& transform, const PixelRect& area) {
    std::vector<const Figure*> figures;
    // A list, because `figures` points at the copies and a growing vector would move them.
    std::list<Figure> opaqueCopies;
    Raster raster{nullptr, leaf.text ? area : PixelRect{}};
    for (std::size_t i = 0; leaf.drawing && i < leaf.drawing->figures().size(); ++i) {
        if (leaf.drawing->reach(i).empty()) continue;
        // The spare pixel keeps the edges clear, as resampling needs them.
        const PixelRect reach = PixelRect::covering(transform.apply(leaf.drawing->reach(i))).inflated(1);
        if (reach.intersection(area).empty()) continue;
        const Figure& figure = leaf.drawing->figures()[i];
        figures.push_back(leaf.shapeOnly ? &opaqueCopies.emplace_back(opaque(figure)) : &figure);
        // The raster shrinks to what the figures touch within the area. If that is nothing, no
        // surface is made.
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
    Pile pile{area, {&area, 1}};
    for (const Item& item : items) addItem(item, pile);
    auto surface = painter_.makeSurface(area.width, area.height);
    surface->compose(std::array{surface->bounds()}, TRANSPARENT, pile.layers);
    return surface;
}

std::unique_ptr<Surface> Compositor::assembleGroup(const Item& group, const PixelRect& area) {
    auto surface = assemble(group.children, area);
    // The mask comes first, so that a glow follows the outline that is left. Each filter then
    // works on the result of the one before.
    if (!group.mask.empty()) applyMask(*surface, group.mask, area);
    for (const Filter& filter : group.filters) applyFilter(*surface, filter);
    return surface;
}

void Compositor::applyMask(Surface& surface, const std::vector<Item>& mask, const PixelRect& area) {
    Pile pile{area, {&area, 1}};
    for (const Item& part : mask) addItem(part, pile);
    const PixelRect all = surface.bounds();
    // A single layer can mask directly only if it spans the surface, as pixels outside its area
    // would stay unmasked. Several parts must be joined first: blitted in turn, they would keep
    // only what all of them cover.
    if (pile.layers.size() == 1 && pile.layers[0].area == all)
        surface.blit(*pile.layers[0].source, pile.layers[0].transform, all, pile.layers[0].alpha, Surface::Blend::mask);
    else
        surface.blit(*assemble(mask, area), {}, all, 1, Surface::Blend::mask);
}

void Compositor::applyFilter(Surface& surface, const Filter& filter) {
    // The offset is rounded to whole pixels: a distance of 4 at 45 degrees gives 2.83, so 3 each
    // way.
    const int dx = int(std::lround(filter.distance * std::cos(toRadians(filter.angle))));
    const int dy = int(std::lround(filter.distance * std::sin(toRadians(filter.angle))));
    surface.glowBehind(filter, dx, dy);
}

void Compositor::endFrame(std::size_t spareBytes) {
    // Old sightings are swept out only now and then, not in every frame. At frame 96, a look last
    // seen in frame 47 goes and one from frame 48 stays.
    if (++frame_ % LONGEST_LOOP == 0)
        std::erase_if(sightings_, [this](const auto& sighting) { return sighting.second + LONGEST_LOOP < frame_; });
    cache_.endFrame(spareBytes);
}

}  // namespace engine
