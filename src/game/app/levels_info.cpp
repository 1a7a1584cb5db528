/*
 * Cuts the level document down to one part and answers questions about its entries. Slice::of
 * gives the range, the constructor gathers the nodes inside it, and the other methods work on that
 * list. The list holds handles into levelInfo_, so a node has to belong to that document to stay
 * valid.
 */
#include "game/app/levels_info.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/assets/asset_source.h"

namespace kibbo {
namespace {

constexpr const char* DOCUMENT_FILE = "levels.xml";

// One row for each part, in order. missLevels is more than the sum of the rows above from part 4
// on, because part 3's phone entries lie before it too.
constexpr std::array<Slice, 5> SLICES{{
    {0, 20, 0, 0},
    {20, 23, 3, 3},
    {43, 22, 7, 0},
    {88, 19, 10, 0},
    {107, 18, 13, 0},
}};

/// Only this part has entries of its own for the phone layout; they follow its web entries.
constexpr int PART_WITH_PHONE_COPIES = 3;

bool has(pugi::xml_node entry, const char* attribute, std::string_view value) {
    return entry.attribute(attribute).value() == value;
}

}  // namespace

Slice Slice::of(int partNo, bool isWebLayout) {
    // A part number outside 1 to 5 makes at() throw std::out_of_range.
    Slice slice = SLICES.at(partNo - 1);
    // On the phone, part 3 skips 43 + 22 = 65 entries.
    if (!isWebLayout && partNo == PART_WITH_PHONE_COPIES) slice.missLevels += slice.totalLevels;
    return slice;
}

bool isComic(pugi::xml_node entry) {
    return has(entry, "comix", "true");
}

EntryKind kindOf(pugi::xml_node entry) {
    if (isComic(entry)) return EntryKind::comic;
    // An entry that is still to be made has only its title to go by.
    const std::string_view name = entry.first_child() ? entry.first_child().name() : entry.attribute("title").value();
    return name.starts_with("minigame") || name.starts_with("m_minigame") ? EntryKind::minigame : EntryKind::puzzle;
}

LevelsInfo::LevelsInfo(engine::AssetSource& assets, int partNo, bool isWebLayout)
    : LevelsInfo(assets.read(DOCUMENT_FILE).value_or(""), partNo, isWebLayout) {}

LevelsInfo::LevelsInfo(std::string_view document, int partNo, bool isWebLayout)
    : slice_(Slice::of(partNo, isWebLayout)) {
    if (!levelInfo_.load_buffer(document.data(), document.size())) {
        throw std::runtime_error(std::string(DOCUMENT_FILE) + " is missing or damaged");
    }
    int position = 0;
    for (pugi::xml_node entry : levelInfo_.document_element()) {
        // For part 3 on the phone, position 66 gives 1 and position 87 gives 22, the first and
        // last entries kept.
        const int number = ++position - slice_.missLevels;
        if (partNo == 1 || (number >= 1 && number <= slice_.totalLevels)) entries_.push_back(entry);
    }
}

bool LevelsInfo::hasLevels() const {
    // The smaller count keeps the search inside a list shorter than the slice promises, and leaves
    // out the further entries that part 1 holds.
    return std::any_of(entries_.begin(), entries_.begin() + std::min(size(), slice_.totalLevels),
                       [](pugi::xml_node entry) { return !entry.first_child().empty(); });
}

pugi::xml_node LevelsInfo::getLevelXml(int number) const {
    return number >= 1 && number <= size() ? entries_[number - 1] : pugi::xml_node();
}

void LevelsInfo::replace(int number, pugi::xml_node world) {
    if (!getLevelXml(number)) throw std::runtime_error("there is no entry " + std::to_string(number));
    // The copy goes to the document's end, but the list keeps its order, since only the handle
    // changes.
    entries_[number - 1] = levelInfo_.document_element().append_copy(world);
}

void LevelsInfo::replace(int number, std::string_view worldText) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(worldText.data(), worldText.size());
    if (!result || !parsed.child("world")) {
        throw std::runtime_error("the text for entry " + std::to_string(number) + " is not a well-formed <world>");
    }
    // parsed dies on return; the entry survives because the other overload copies it into
    // levelInfo_.
    replace(number, parsed.child("world"));
}

int LevelsInfo::getRealLevelNumer(int number) const {
    // In the list comic, puzzle, comic, puzzle, number 4 gives 2, and number 3, a comic, gives 1.
    // Numbers outside the list are clamped.
    return static_cast<int>(std::count_if(entries_.begin(), entries_.begin() + std::clamp(number, 0, size()),
                                          [](pugi::xml_node entry) { return !isComic(entry); }));
}

std::vector<LevelsInfo::Page> LevelsInfo::createLevelsMap() const {
    std::vector<Page> pages;
    for (pugi::xml_node entry : entries_) {
        const bool opensPage = isComic(entry) && !has(entry, "prev_stage", "1");
        // The test for no pages comes first, as back() needs one. A comic and 11 puzzles make
        // pages of 9 and 3.
        if (pages.empty() || opensPage || pages.back().size() == K_LEVEL_BTNS) pages.emplace_back();
        pages.back().push_back(entry);
    }
    return pages;
}

}  // namespace kibbo
