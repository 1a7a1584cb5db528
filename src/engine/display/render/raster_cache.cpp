#include "engine/display/render/raster_cache.h"

namespace engine {
namespace {

constexpr std::uint64_t FRAMES_KEPT_UNUSED = 400;
constexpr int SWEPT_IN_A_FRAME = 32;

/// What the present picture needs may exceed the budget by this factor: dropping it would mean painting it again
/// for every frame.
constexpr std::size_t OVERDRAFT = 3;

constexpr std::size_t BYTES_OF_BOOKKEEPING = 2048;

std::size_t bytesOf(const Raster& raster) {
    return BYTES_OF_BOOKKEEPING + std::size_t(raster.area.area()) * 4;
}

}  // namespace

const Raster* RasterCache::find(std::uint64_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second.raster;
}

const Raster& RasterCache::add(std::uint64_t key, Raster raster) {
    bytes_ += bytesOf(raster);
    return entries_.emplace(key, Entry{frame_, std::move(raster)}).first->second.raster;
}

void RasterCache::sweep(std::uint64_t leastAge) {
    if (entries_.empty()) return;
    auto next = entries_.upper_bound(lastSwept_);
    if (next == entries_.end()) next = entries_.begin();
    lastSwept_ = next->first;
    if (frame_ - next->second.lastUsed < leastAge) return;
    bytes_ -= bytesOf(next->second.raster);
    entries_.erase(next);
}

void RasterCache::endFrame(std::size_t budgetBytes) {
    for (int i = 0; i < SWEPT_IN_A_FRAME; ++i) sweep(FRAMES_KEPT_UNUSED);
    for (std::size_t left = entries_.size(); left > 0 && bytes_ > budgetBytes; --left) sweep(1);
    while (bytes_ > budgetBytes * OVERDRAFT) sweep(0);
    ++frame_;
}

}  // namespace engine
