/*
 * Keeps painted rasters under their hash and brings their memory down to the spare room at the end
 * of each frame. `entries_` owns them, while `byAge_` points at the same map nodes in the order of
 * adding; an unordered_map never moves its nodes, so these pointers hold until the entry is
 * erased. During a frame `find` and `add` mark what is used and count it in `bytesInUse_`.
 * `endFrame` then weighs the rest of `bytes_` against the room, and starts the counts afresh.
 */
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
    Entry& entry = found->second;
    // The new size must be in `entry.bytes` before the line below adds it to what is in use.
    if (std::exchange(entry.packed, false)) {
        const std::size_t bytes = BYTES_OF_BOOKKEEPING + entry.raster.surface->unpack();
        bytes_ = bytes_ - entry.bytes + bytes;
        entry.bytes = bytes;
    }
    // Only the first use in a frame counts, or `overSpare` would allow too much.
    if (std::exchange(entry.lastUsed, frame_) != frame_) bytesInUse_ += entry.bytes;
    return &entry.raster;
}

// The key must be new: `emplace` would keep an existing entry, but its bytes would be counted
// twice and it would be listed twice.
const Raster& RasterCache::add(std::uint64_t key, Raster raster) {
    const std::size_t bytes = bytesOf(raster);
    const std::size_t addedBefore = std::exchange(bytesAdded_, bytesAdded_ + bytes);
    // True for the one raster that crosses the threshold: with 1000, going from 900 to 1100 drops
    // the unused, and later additions do not. In the first frame the threshold is 0, so nothing
    // can cross it.
    if (addedBefore < bytesOfNewScene_ && bytesAdded_ >= bytesOfNewScene_) {
        for (auto& entry : byAge_) shrinkIfUnused(entry, 1, Shrink::drop);
    }
    bytes_ += bytes;
    bytesInUse_ += bytes;
    return byAge_.emplace_back(&*entries_.emplace(key, Entry{frame_, std::move(raster), bytes}).first)->second.raster;
}

void RasterCache::shrinkIfUnused(Entries::value_type*& entry, std::uint64_t frames, Shrink shrink) {
    if (!entry || frame_ - entry->second.lastUsed < frames) return;
    Entry& unused = entry->second;
    if (shrink == Shrink::pack) {
        if (unused.packed || !unused.raster.surface) return;
        unused.packed = true;
        const std::size_t bytes = BYTES_OF_BOOKKEEPING + unused.raster.surface->pack();
        bytes_ = bytes_ - unused.bytes + bytes;
        unused.bytes = bytes;
        return;
    }
    bytes_ -= unused.bytes;
    // The cast copies the key, since erasing destroys the node that holds it.
    entries_.erase(std::uint64_t(std::exchange(entry, nullptr)->first));
}

void RasterCache::endFrame(std::size_t spareBytes) {
    // With a sweep every 10 frames, an unused raster goes 100 to 109 frames after its last use.
    if (frame_ % FRAMES_BETWEEN_SWEEPS == 0)
        for (auto& entry : byAge_) shrinkIfUnused(entry, FRAMES_KEPT_UNUSED, Shrink::drop);
    // Packing keeps more in the room; only when that is not enough do the packed ones go, in the same order.
    for (const Shrink shrink : {Shrink::pack, Shrink::drop}) {
        for (auto entry = byAge_.rbegin(); entry != byAge_.rend() && overSpare(spareBytes); ++entry)
            shrinkIfUnused(*entry, FRAMES_OF_RECENT_USE, shrink);
        if (!overSpare(spareBytes)) break;
        // Points at the slots of `byAge_`, so that a drop can leave null there; the list itself
        // must not change until the loop is over.
        std::vector<Entries::value_type**> recent;
        for (auto& entry : byAge_)
            if (entry && entry->second.lastUsed != frame_) recent.push_back(&entry);
        std::stable_sort(recent.begin(), recent.end(),
                         [](auto* a, auto* b) { return (*a)->second.lastUsed < (*b)->second.lastUsed; });
        for (auto next = recent.begin(); next != recent.end() && overSpare(spareBytes); ++next)
            shrinkIfUnused(**next, 1, shrink);
    }
    std::erase(byAge_, nullptr);
    bytesInUse_ = bytesAdded_ = 0;
    bytesOfNewScene_ = spareBytes / 2;
    ++frame_;
}

}  // namespace engine
