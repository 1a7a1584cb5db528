#include "engine/display/render/raster_cache.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Longer than most loops.
constexpr std::uint64_t FRAMES_KEPT_UNUSED = 100;
constexpr std::uint64_t FRAMES_BETWEEN_SWEEPS = 10;
/// A raster used within so many frames counts as on show a moment ago.
constexpr std::uint64_t FRAMES_OF_RECENT_USE = 16;

constexpr std::size_t BYTES_OF_BOOKKEEPING = 512;

std::size_t bytesOf(const Raster& raster) {
    return BYTES_OF_BOOKKEEPING + std::size_t(raster.area.area()) * 4;
}

}  // namespace

const Raster* RasterCache::find(std::uint64_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    if (std::exchange(found->second.lastUsed, frame_) != frame_) bytesInUse_ += bytesOf(found->second.raster);
    return &found->second.raster;
}

const Raster& RasterCache::add(std::uint64_t key, Raster raster) {
    const std::size_t addedBefore = std::exchange(bytesAdded_, bytesAdded_ + bytesOf(raster));
    if (addedBefore < bytesOfNewScene_ && bytesAdded_ >= bytesOfNewScene_)
        for (auto& entry : byAge_) dropIfUnused(entry, 1);
    bytes_ += bytesOf(raster);
    bytesInUse_ += bytesOf(raster);
    return byAge_.emplace_back(&*entries_.emplace(key, Entry{frame_, std::move(raster)}).first)->second.raster;
}

void RasterCache::dropIfUnused(Entries::value_type*& entry, std::uint64_t frames) {
    if (!entry || frame_ - entry->second.lastUsed < frames) return;
    bytes_ -= bytesOf(entry->second.raster);
    entries_.erase(std::uint64_t(std::exchange(entry, nullptr)->first));
}

void RasterCache::endFrame(std::size_t spareBytes) {
    if (frame_ % FRAMES_BETWEEN_SWEEPS == 0)
        for (auto& entry : byAge_) dropIfUnused(entry, FRAMES_KEPT_UNUSED);
    for (auto entry = byAge_.rbegin(); entry != byAge_.rend() && bytes_ > bytesInUse_ + spareBytes; ++entry)
        dropIfUnused(*entry, FRAMES_OF_RECENT_USE);
    if (bytes_ > bytesInUse_ + spareBytes) {
        std::vector<Entries::value_type**> recent;
        for (auto& entry : byAge_)
            if (entry && entry->second.lastUsed != frame_) recent.push_back(&entry);
        std::stable_sort(recent.begin(), recent.end(),
                         [](auto* a, auto* b) { return (*a)->second.lastUsed < (*b)->second.lastUsed; });
        for (auto next = recent.begin(); next != recent.end() && bytes_ > bytesInUse_ + spareBytes; ++next)
            dropIfUnused(**next, 1);
    }
    std::erase(byAge_, nullptr);
    bytesInUse_ = bytesAdded_ = 0;
    bytesOfNewScene_ = spareBytes / 2;
    ++frame_;
}

}  // namespace engine
