#include "engine/display/render/raster_cache.h"

namespace engine {
namespace {

constexpr std::uint64_t FRAMES_KEPT_UNUSED = 600;

/// What the present picture needs may exceed the budget by this factor: dropping it would mean painting it again
/// for every frame.
constexpr std::size_t OVERDRAFT = 3;

constexpr std::size_t BYTES_OF_BOOKKEEPING = 2048;

std::size_t bytesOf(const Raster& raster) {
    return BYTES_OF_BOOKKEEPING + std::size_t(raster.area.area()) * 4;
}

}  // namespace

const Raster* RasterCache::find(std::uint64_t key) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    found->second->lastUsed = frame_;
    return &found->second->raster;
}

const Raster& RasterCache::add(std::uint64_t key, Raster raster) {
    bytes_ += bytesOf(raster);
    entries_.push_front({key, frame_, std::move(raster)});
    byKey_[key] = entries_.begin();
    return entries_.front().raster;
}

void RasterCache::endFrame(std::size_t budgetBytes) {
    while (!entries_.empty()) {
        const Entry& oldest = entries_.back();
        const std::uint64_t age = frame_ - oldest.lastUsed;
        if (age < FRAMES_KEPT_UNUSED && bytes_ <= (age == 0 ? budgetBytes * OVERDRAFT : budgetBytes)) break;
        bytes_ -= bytesOf(oldest.raster);
        byKey_.erase(oldest.key);
        entries_.pop_back();
    }
    ++frame_;
}

}  // namespace engine
