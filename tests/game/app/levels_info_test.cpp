/*
 * Checks how LevelsInfo numbers the entries of a part, sorts them into comics, puzzles and
 * minigames, and cuts them into map pages, and how an unplayable part or entry is refused. The
 * first test reads the asset folder of this build, so a change to the level documents has to be
 * matched in its table. The other two use tiny documents made in memory, which show one rule at a
 * time.
 */
#include "game/app/levels_info.h"

#include <gmock/gmock.h>

#include "game/app/start.h"
#include "platform/native/asset_folder.h"

namespace kibbo {
namespace {

using testing::ElementsAre;

platform::AssetFolder assets(platform::AssetFolder::ofThisBuild());

// Reduces each map page to the number of entries on it, since the tests care where the pages are
// cut and not what they hold.
std::vector<int> pageSizes(const LevelsInfo& levels) {
    std::vector<int> sizes;
    for (const LevelsInfo::Page& page : levels.createLevelsMap()) sizes.push_back(int(page.size()));
    return sizes;
}

TEST(LevelDocument, EachPartHasItsEntriesInTheirOrder) {
    // The string has one letter for each entry, in order. For part 4 it has 19 letters, cut as
    // cpppp, cpppm and cpppmppmc, which gives the pages 5, 5 and 9; its three m's match the three
    // minigame frames.
    struct Case {
        int part;
        bool web;
        std::string_view kinds;  // comic, puzzle, minigame
        int comicFrame;
        std::vector<int> pages;  // the entries on each page of the map; part 1's first pages only
        std::vector<int> minigameFrames;
    };
    const Case cases[] = {
        {1, true, "cppppcpppppcpppppppc", 50, {5, 6, 9}, {}},
        {2, true, "cppppcpppppcpppcpppppcc", 51, {5, 6, 4, 8}, {}},
        {3, true, "cpppppcmpppppcpppppppc", 55, {6, 7, 9}, {69}},
        {3, false, "cpppppcmpppppcpppppppc", 55, {6, 7, 9}, {69}},
        {4, true, "cppppcpppmcpppmppmc", 75, {5, 5, 9}, {86, 87, 88}},
        {4, false, "cppppcpppmcpppmppmc", 75, {5, 5, 9}, {86, 87, 88}},
        {5, true, "cppppcmpppppcpppmc", 90, {5, 7, 6}, {100, 103}},
        {5, false, "cppppcmpppppcpppmc", 90, {5, 7, 6}, {100, 103}},
    };
    for (const Case& c : cases) {
        const LevelsInfo levels(assets, c.part, c.web);
        std::string kinds;
        std::vector<int> minigameFrames;
        // Entries count from 1, and the bound is lastEntry(false), not size(). For part 1 the two
        // differ: the loop gathers 20 letters while the document holds 145 entries.
        for (int number = 1; number <= levels.lastEntry(false); ++number) {
            const pugi::xml_node entry = levels.getLevelXml(number);
            // The enum value serves as the index into the letters, so EntryKind has to keep the
            // order comic, puzzle, minigame; reordering it would mix up the letters.
            kinds += "cpm"[int(kindOf(entry))];
            if (kindOf(entry) == EntryKind::minigame) minigameFrames.push_back(entry.attribute("backFrame").as_int());
            // Holds in both directions: a comic has the part's comic frame, and an entry of
            // another kind must not have it.
            EXPECT_EQ(isComic(entry), entry.attribute("backFrame").as_int() == c.comicFrame);
        }
        EXPECT_EQ(kinds, c.kinds) << "part " << c.part;
        std::vector<int> pages = pageSizes(levels);
        // Part 1 has pages beyond those in the table, so the list is cut to its first three, 5 + 6
        // + 9 = 20 entries, before it is compared.
        if (c.part == 1) pages.resize(c.pages.size());
        EXPECT_EQ(pages, c.pages) << "part " << c.part;
        EXPECT_EQ(minigameFrames, c.minigameFrames) << "part " << c.part;
        EXPECT_EQ(levels.size(), c.part == 1 ? 145 : int(kinds.size()));
        // Asking one past the end gives an empty node, which converts to false, and does not
        // throw.
        EXPECT_FALSE(levels.getLevelXml(levels.size() + 1));
    }
    EXPECT_EQ(Slice::of(3, false).missLevels, 65);

    const LevelsInfo osmir(assets, 4, true);
    // Comics are left out of this number. Entry 1 is a comic and gives 0; entry 7 has the comics 1
    // and 6 before it and gives 7 - 2 = 5.
    EXPECT_EQ(osmir.getRealLevelNumer(1), 0);
    EXPECT_EQ(osmir.getRealLevelNumer(7), 5);
}

TEST(LevelDocument, AComicOpensAPageUnlessItBelongsToTheOneBefore) {
    // Turns a string of letters into a levels document with one world for each letter, and gives
    // back its page sizes. An empty string makes a document without worlds, and so no pages.
    const auto pagesOf = [](std::string_view kinds) {  // 's' is a comic that stays
        std::string text = "<levels>";
        for (char kind : kinds) {
            text += kind == 'p'   ? "<world/>"
                    : kind == 'c' ? "<world comix='true'/>"
                                  : "<world comix='true' prev_stage='1'/>";
        }
        return pageSizes(LevelsInfo(text + "</levels>", 1, true));
    };
    EXPECT_THAT(pagesOf(""), ElementsAre());
    // The second c opens a new page: cpp and cp. In the next case the s carries prev_stage and
    // stays, so all five entries share a page.
    EXPECT_THAT(pagesOf("cppcp"), ElementsAre(3, 2));
    EXPECT_THAT(pagesOf("pppsp"), ElementsAre(5));
    // A page takes nine entries at most, so the tenth goes to a new page even though it is a comic
    // that would otherwise stay.
    EXPECT_THAT(pagesOf("ppppppppps"), ElementsAre(9, 1));
}

TEST(LevelDocument, APartWithoutLevelsIsForDevelopersOnly) {
    // Answers each path with the same document of one bare world, so the outcome depends on the
    // options alone.
    struct OneEmptyEntry : engine::AssetSource {
        std::optional<std::string> read(const std::string&) override { return "<levels><world/></levels>"; }
    } empty;
    // Gives the message of the refusal, or an empty string if the part is accepted, so both
    // outcomes can be compared in one way.
    const auto refusal = [&](const BuildOptions& options) -> std::string {
        try {
            requirePlayablePart(empty, options);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_EQ(refusal({.partNo = 1}), "part 1 (Brinna) has no levels yet");
    EXPECT_EQ(refusal({.partNo = 1, .isDevelop = true}), "");
    EXPECT_EQ(refusal({.partNo = 6}), "there is no part 6");
    // Entry 20 is one past the end. The 19 in the message is not a count of the document read
    // here, which has a single entry.
    EXPECT_EQ(refusal({.partNo = 4, .entry = 20}), "part 4 has the entries 1 to 19");
}

}  // namespace
}  // namespace kibbo
