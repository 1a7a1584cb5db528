#include "engine/display/render/damage.h"

#include "engine/display/render/hash.h"

namespace engine {
namespace {

/// Repainting this many pixels for nothing is cheaper than dealing with one more area.
constexpr long long WASTE_ALLOWED = 32 * 32;

PixelRect inWholeCells(const PixelRect& area) {
    const auto down = [](int value) { return value & -Surface::CELL_SIZE; };
    const auto up = [&](int value) { return down(value + Surface::CELL_SIZE - 1); };
    return PixelRect::fromEdges(down(area.x), down(area.y), up(area.right()), up(area.bottom()));
}

/// No two of the areas are worth merging, before and after.
void addArea(std::vector<PixelRect>& areas, PixelRect area) {
    area = inWholeCells(area);
    for (std::size_t i = 0; i < areas.size();) {
        const PixelRect both = area.united(areas[i]);
        if (both.area() > area.area() + areas[i].area() + WASTE_ALLOWED) {
            ++i;
            continue;
        }
        // An area that holds the new one merges with no other, so it need not be tried again.
        const bool grown = both != areas[i];
        area = both;
        areas[i] = areas.back();
        areas.pop_back();
        i = grown ? 0 : areas.size();
    }
    areas.push_back(area);
}

}  // namespace

void DamageTracker::collect(const Item& item, std::uint64_t context, std::vector<Mark>& marks) {
    if (!item.isGroup() || !item.filters.empty()) {
        marks.push_back({Hash(context, item.look, item.alpha, item.extent, item.bounds).value(), item.bounds});
        return;
    }
    if (!item.isIsolated()) {
        for (const Item& child : item.children) collect(child, context, marks);
        return;
    }
    Hash inner(context, item.alpha);
    for (const Item& part : item.mask) inner.add(part.look, part.extent, part.bounds);
    // Overlapping pieces look different in one group and in two, so it counts where a group begins.
    for (const Item& child : item.children)
        collect(child, Hash(inner.value(), &child == &item.children.front()).value(), marks);
}

std::vector<PixelRect> DamageTracker::compare(const Item& root) {
    std::vector<Mark> marks;
    marks.reserve(previous_.size());
    collect(root, 0, marks);

    std::vector<std::pair<std::uint64_t, std::size_t>> places;
    places.reserve(previous_.size());
    for (std::size_t i = 0; i < previous_.size(); ++i) places.emplace_back(previous_[i].identity, i);
    std::sort(places.begin(), places.end());

    // The marks that both lists have in the same order are undamaged; all others are repainted.
    std::vector<PixelRect> areas;
    std::size_t next = 0;
    for (const Mark& mark : marks) {
        const auto match = std::lower_bound(places.begin(), places.end(), std::pair(mark.identity, next));
        if (match == places.end() || match->first != mark.identity) {
            addArea(areas, mark.bounds);
            continue;
        }
        for (; next < match->second; ++next) addArea(areas, previous_[next].bounds);
        ++next;
    }
    for (; next < previous_.size(); ++next) addArea(areas, previous_[next].bounds);

    previous_ = std::move(marks);
    return areas;
}

}  // namespace engine
