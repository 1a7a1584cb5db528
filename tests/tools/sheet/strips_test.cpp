/*
 * Checks how film strips are cut from a clip, using one made in code so that the expected sizes
 * can be worked out by hand. The clip source ignores the name asked for and returns the frog for
 * any. The strips are then compared by cell count, captions and window size.
 */
#include "stage/sheet/strips.h"

#include <gmock/gmock.h>

#include "engine/assets/clip_source.h"
#include "engine/runtime.h"

namespace stage {
namespace {

using namespace engine;
using testing::ElementsAre;

/// A frog with a large body shape: "sit" is a still, and "hop" holds a clip that rises by 20 in 11 frames.
struct Frog : ClipSource {
    static Layer square(double size) {
        return {.content = std::make_shared<const Drawing>(
                    std::vector<Figure>{{Path::rectangle({0, 0, size, size}), Paint{}}})};
    }

    std::shared_ptr<const ClipDef> find(std::string_view) override {
        // The sitting square exists in frame 1 and the hop in frame 2, while the body has no span
        // of its own.
        Layer sitting = square(10), rising = square(10);
        sitting.spans = {{1, 1}};
        rising.tracks[Layer::Y].keys = {{1, 0}, {11, -20}};
        const auto hop = std::make_shared<const ClipDef>(ClipDef{.frameCount = 11, .layers = {rising}});
        const auto body = std::make_shared<const ClipDef>(ClipDef{.className = "physRect", .layers = {square(100)}});
        return std::make_shared<ClipDef>(ClipDef{.frameCount = 2,
                                                 .layers = {{.content = body}, sitting, {"in_mc", hop, {{2, 2}}}},
                                                 .labels = {{"sit", 1}, {"hop", 2}},
                                                 .stops = {1, 2}});
    }
};

TEST(Sheet, ShowsEachLabelWithWhatMovesInsideIt) {
    Frog frog;
    Runtime run({.clips = &frog}, 0, 0, 1);

    const std::vector<Strip> strips = filmStrips({.clips = {"frog"}, .columns = 3});
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[0].cells.size(), 1u);
    std::vector<std::string> captions;
    for (const Strip::Cell& cell : strips[1].cells) captions.push_back(cell.caption);
    // Three columns over 11 frames take both ends and the middle, in steps of 5.
    EXPECT_THAT(captions, ElementsAre("1", "6", "11"));
    // Sitting fills 10 in height; hopping covers -20 to 10, which is 30. Subtracting cancels a
    // margin common to both.
    EXPECT_EQ(strips[1].window.height - strips[0].window.height, 20);

    const std::vector<Strip> withShapes = filmStrips({.clips = {"frog"}, .label = "sit", .shapes = true});
    // With shapes the body's 100 sets the width in place of the square's 10.
    EXPECT_EQ(withShapes.at(0).window.width - strips[0].window.width, 90);

    EXPECT_THROW(filmStrips({.clips = {"frog"}, .label = "fly"}), std::runtime_error);
    EXPECT_THROW(filmStrips({.clips = {"frog"}, .frames = FrameSpan{3, 4}}), std::runtime_error);
}

}  // namespace
}  // namespace stage
