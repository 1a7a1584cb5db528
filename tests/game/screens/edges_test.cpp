/*
 * Draws the whole stage into a half-size image on a clear ground and looks for see-through pixels
 * along its four borders. The test repeats this on four screen sizes for the menu, the credits,
 * the map and the entries that have content. It ends on the black screen, where the four sides
 * must be reported bare; without that, a ground that hides gaps would go unnoticed.
 */
#include <pugixml.hpp>

#include "engine/display/renderer.h"
#include "platform/native/cairo_painter.h"
#include "screens_fixture.h"

namespace kibbo {
namespace {

/// The edges of the stage at which nothing is drawn, or nothing opaque.
std::string bareEdges(Stage& stage) {
    constexpr double SCALE = 0.5;
    constexpr std::uint32_t OPAQUE_ENOUGH = 160;  // a pixel at the edge may be partly covered
    auto& painter = static_cast<platform::CairoPainter&>(*runtime().services.painter);
    // Rounded down, so that no last row or column lies partly outside the stage: 1170 by 540 gives
    // 585 by 270.
    const int width = int(stage.stageWidth() * SCALE), height = int(stage.stageHeight() * SCALE);
    const auto frame = painter.makeFrame(width, height);
    Renderer(painter, Colour::rgb(0, 0)).render(stage, *frame, Matrix::scaling(SCALE, SCALE));

    // The corner pixels belong to none of the strips: each starts at 1 and is 2 shorter than its
    // side.
    const std::pair<const char*, PixelRect> edges[] = {{"left ", {0, 1, 1, height - 2}},
                                                       {"right ", {width - 1, 1, 1, height - 2}},
                                                       {"top ", {1, 0, width - 2, 1}},
                                                       {"bottom ", {1, height - 1, width - 2, 1}}};
    std::string bare;
    for (const auto& [name, edge] : edges) {
        bool gap = false;
        for (int y = edge.y; y < edge.y + edge.height; ++y) {
            // The top byte of a pixel is its alpha, and a single pixel below the limit makes the
            // whole edge count as bare.
            for (int x = edge.x; x < edge.x + edge.width; ++x)
                gap = gap || frame->pixels()[y * width + x] >> 24 < OPAQUE_ENOUGH;
        }
        // Names are added in the order of the table, and the last check of the test compares that
        // exact string.
        if (gap) bare += name;
    }
    return bare;
}

class PhoneScreen : public testing::TestWithParam<platform::Size> {};

TEST_P(PhoneScreen, NoScreenAndNoEntryLeavesAGapAtAnEdge) {
    TestGame game({.phone = true, .screen = GetParam()});
    reachMenu(game);
    Game& app = *Game::iAm;
    const auto expectFull = [&](const std::string& what) {
        game.wait(1);
        EXPECT_EQ(bareEdges(game.runtime().stage()), "") << what;
    };
    expectFull("menu");
    app.goScreenCredits();
    expectFull("credits");
    app.goScreenMapNew();
    expectFull("map");
    for (int entry = 1; entry <= app.totalLevels; ++entry) {
        if (!app.getLevelXml(entry).first_child()) continue;
        app.goScreenGame(entry);
        expectFull("entry " + std::to_string(entry));
    }
    app.gotoBlackScreen();
    EXPECT_EQ(bareEdges(game.runtime().stage()), "left right top bottom ") << "nothing behind the screens hides a gap";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PhoneScreen,
                         testing::Values(platform::Size{960, 540}, platform::Size{960, 640}, platform::Size{1024, 768},
                                         platform::Size{1170, 540}),
                         [](auto& test) {
                             // Gives names such as 960x540. GoogleTest accepts letters, digits and
                             // underscores here, so no other separator would do.
                             return std::to_string(test.param.width) + "x" + std::to_string(test.param.height);
                         });

}  // namespace
}  // namespace kibbo
