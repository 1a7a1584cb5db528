#pragma once

#include <pugixml.hpp>
#include <string_view>
#include <vector>

namespace engine {
class AssetSource;
}

namespace kibbo {

/// Where a part lies in the level document.
struct Slice {
    int missLevels = 0;      ///< entries before it
    int totalLevels = 0;     ///< entries in it
    int skipStageNames = 0;  ///< the map captions of the parts before it
    int skipComics = 0;      ///< added to the numbers of its comics' map pictures

    static Slice of(int partNo, bool isWebLayout);
};

enum class EntryKind { comic, puzzle, minigame };

bool isComic(pugi::xml_node entry);
EntryKind kindOf(pugi::xml_node entry);

/// The level document, cut down to one part. Entries count from 1. Part 1 keeps the whole document, so that developers
/// can reach the workshop's entries through it.
class LevelsInfo {
public:
    using Page = std::vector<pugi::xml_node>;

    static constexpr int K_LEVEL_BTNS = 9;  ///< entries on a page of the map

    /// Both throw `std::runtime_error` when there is no readable document.
    LevelsInfo(engine::AssetSource& assets, int partNo, bool isWebLayout);
    LevelsInfo(std::string_view document, int partNo, bool isWebLayout);

    const Slice& slice() const { return slice_; }
    int size() const { return static_cast<int>(entries_.size()); }

    /// The last entry that can be played: the part's own, or for developers the list's.
    int lastEntry(bool isDevelop) const { return isDevelop ? size() : slice_.totalLevels; }

    /// False for a part whose entries are all still empty.
    bool hasLevels() const;

    /// A null node when there is no such entry.
    pugi::xml_node getLevelXml(int number) const;

    /// Puts a copy of a `<world>` element in the place of an entry, for the rest of the run. The old entry's nodes stay
    /// readable, since the attempt that was built from them may still be running. Throws `std::runtime_error` for an
    /// entry that does not exist or a text that is no `<world>`.
    void replace(int number, pugi::xml_node world);
    void replace(int number, std::string_view worldText);

    /// The number that the player knows an entry by: comics are not counted.
    int getRealLevelNumer(int number) const;

    /// The map's pages. A comic begins a new one unless it is marked `prev_stage`.
    std::vector<Page> createLevelsMap() const;

private:
    pugi::xml_document levelInfo_;
    Slice slice_;
    std::vector<pugi::xml_node> entries_;
};

}  // namespace kibbo
