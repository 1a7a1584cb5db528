/*
 * Checks how a clip library reads built packs, when it loads them, what it reports about their
 * use, and how it fails on bad data. The tests share a fixture that serves files from a directory,
 * logs each path asked for, and passes the bytes through a replaceable `damage` function. The
 * framework builds a new fixture for each test, so neither the log nor any damage carries over.
 */
#include "engine/assets/clip_library.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/assets/pack_reader.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What the asset build made of tests/tools/art_fixture.
class FixtureAssets : public AssetSource {
public:
    std::optional<std::string> read(const std::string& path) override {
        reads.push_back(path);
        std::ostringstream bytes;
        // A file that cannot be opened puts nothing into the stream, so it comes back as empty
        // bytes rather than as nullopt.
        bytes << std::ifstream(ART_FIXTURE_DIR "/" + path, std::ios::binary).rdbuf();
        return damage(bytes.str());
    }

    std::vector<std::string> reads;
    std::function<std::optional<std::string>(std::string)> damage = [](std::string bytes) { return bytes; };
};

class ClipLibraryTest : public testing::Test {
protected:
    // Declared before `library`, which is built from it.
    FixtureAssets assets;
    ClipLibrary library{assets};
};

TEST_F(ClipLibraryTest, ReadsTimelinesAsTheyWereWritten) {
    const auto gate = library.find("gate");
    EXPECT_EQ(gate->frameCount, 10);
    EXPECT_THAT(gate->stops, ElementsAre(10));
    EXPECT_EQ(gate->labels.at(0).frame, 3);
    EXPECT_EQ(gate->sounds.at(0).request, "creak");

    const Layer& door = gate->layers.at(0);
    EXPECT_EQ(door.tracks[Layer::X].at(2, 0), 2);
    EXPECT_EQ(door.pivot, (Point{1, 2}));
    EXPECT_EQ(door.spans.at(1).last, 10);
    EXPECT_THAT(door.filters, ElementsAre(Filter::glow(0xFFFF00, 1, 8, 3)));
    EXPECT_TRUE(door.decorative);

    // `std::get` throws when the content is of another kind, so these lines check the kind as well
    // as the values.
    const auto body = std::get<std::shared_ptr<const ClipDef>>(gate->layers.at(1).content);
    EXPECT_EQ(body->className, "physRect");
    EXPECT_EQ(std::get<0>(body->layers.at(0).content)->bounds(), (Rect{-15.25, -6, 30.5, 12}));
    EXPECT_EQ(std::get<TextDef>(gate->layers.at(2).content).format.align, TextFormat::Align::centre);
    EXPECT_TRUE(gate->layers.at(3).isMask);
    EXPECT_EQ(std::get<0>(gate->layers.at(3).content)->figures().at(0).fill->colour.alpha, 1);
    EXPECT_TRUE(library.find("sign")->isButton);
    EXPECT_EQ(library.find("gate_4")->className, "gate_4");
    EXPECT_EQ(library.find("nothing"), nullptr);
}

TEST_F(ClipLibraryTest, ReadsDrawingsComposedAcrossFiles) {
    const auto& figures = std::get<0>(library.find("gate")->layers.at(0).content)->figures();
    const Figure& panel = figures.at(0);
    // Stretches the unit square to a box 20 wide and 40 high, from (2, 4) to (22, 44).
    EXPECT_EQ(panel.fill->gradient->transform, (Matrix{20, 0, 0, 40, 2, 4}));
    EXPECT_FLOAT_EQ(panel.fill->colour.alpha, 0.6F);
    EXPECT_THAT(panel.stroke->dashes, ElementsAre(6, 2));
    EXPECT_EQ(figures.at(1).path.bounds(), (Rect{50, -10, 20, 20}));
    EXPECT_EQ(figures.at(1).clip->bounds(), (Rect{-40, -100, 200, 100}));
}

TEST_F(ClipLibraryTest, LoadsAnAddedFrameOnlyWhenItsContentIsAskedFor) {
    const Layer wall = library.find("backgrounds")->layers.at(0);
    EXPECT_EQ(wall.name, "wall");
    // The list is exact: finding the clip must not yet have read the pack of the wall's symbol,
    // which the next lookup loads.
    EXPECT_THAT(assets.reads, ElementsAre("clips/index", "clips/gate.pack"));
    EXPECT_NE(library.find(std::get<Layer::Symbol>(wall.content).className), nullptr);
    EXPECT_EQ(assets.reads.back(), "clips/yard.pack");
}

TEST_F(ClipLibraryTest, TellsWhatIsUsed) {
    // `ElementsAre` compares the order too, so the names must come sorted.
    EXPECT_THAT(library.classNames(), ElementsAre("backgrounds", "gate", "gate_4", "sign"));
    EXPECT_THAT(library.usesOf("backgrounds").clips, ElementsAre("gate", "gate_4"));
    EXPECT_THAT(library.usesOf("backgrounds").sounds, ElementsAre("creak"));
    EXPECT_THAT(library.unusedDrawings(), ElementsAre("assets/common/art/kit.svg:4: kit#spare"));
}

TEST_F(ClipLibraryTest, NamesADamagedFile) {
    const decltype(assets.damage) damages[] = {
        [](const std::string&) { return std::nullopt; },
        [](const std::string&) { return ""; },
        [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](std::string bytes) { return bytes.replace(40, 2, "??"); },
    };
    // The same library is asked each time, so a failed read must leave behind no clip that would
    // let the next round succeed.
    for (const auto& damage : damages) {
        assets.damage = damage;
        EXPECT_THAT([&] { library.find("gate"); }, testing::ThrowsMessage<DamagedAsset>(HasSubstr("clips/gate.pack")));
    }
}

}  // namespace
}  // namespace engine
