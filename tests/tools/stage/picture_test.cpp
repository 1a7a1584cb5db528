/*
 * Plays a short hover in both layouts and compares one pixel of two pictures of the same moment,
 * one that may show the pointer and one drawn without it.
 */
#include <gtest/gtest.h>

#include "engine/display/stage.h"
#include "stage/script/playthrough.h"
#include "stage/verbs/setup.h"

namespace stage {
namespace {

// Pixels lie row by row: in a picture 650 wide, (324, 72) is number 72 * 650 + 324 = 47124. The
// point must lie inside the picture, as nothing checks it.
std::uint32_t colourAt(const platform::CairoSurface& picture, engine::Point at) {
    return picture.pixels()[std::size_t(int(at.y) * picture.bounds().width + int(at.x))];
}

TEST(Picture, ShowsThePointerWhereItRestsInTheWebLayoutOnly) {
    for (const bool web : {true, false}) {
        Options options;
        options.game.part = 4;
        options.game.layout = web ? "web" : "phone";
        options.entry = 8;
        stage::Setup setup(options);
        stage::Run run(setup);
        ASSERT_EQ(setup.launch.screenSize().width, setup.launch.stageSize().width) << "a pixel is a point of the stage";
        playFreely(run.player(), parseScript("wait 1 \n move 320 60 \n wait 0.2", "hover"), std::nullopt);

        // Slightly right of and below the tip, where the pointer's white body covers the stage.
        const engine::Point underTheTip = engine::runtime().stage().pointer() + engine::Point{4, 12};
        const std::uint32_t shown = colourAt(run.picture(), underTheTip);
        const std::uint32_t bare = colourAt(run.draw(), underTheTip);
        EXPECT_EQ(shown == 0xFFFFFFFF, web) << options.game.layout;
        EXPECT_EQ(shown != bare, web) << options.game.layout;
    }
}

}  // namespace
}  // namespace stage
