#include <gtest/gtest.h>

#include <string>

#include "game/mechanisms/generators/generator.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

/// The big stick over a bare floor on the given background, with something dropping onto it (a hero or a stone)
/// and two generators of boxes: only the first of the level's generators is the stick's.
std::string stickWith(int backFrame, const std::string& toucher) {
    return R"(<world backFrame=")" + std::to_string(backFrame) + R"(" title="stick" showEffect="0">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <stickBig_n2 x="400" y="430"/>
                <generator x="500" y="300" generates="box1"/>
                <generator x="560" y="300" generates="box2"/>
                <kibboBig x="100" y="410"/>
                )" +
           toucher + R"(
              </world>)";
}

// In the workings (background 26) the first touch of anything, a hero or a stone landing on it, snaps the stick, and
// its leaving play starts the level's first generator, once; elsewhere the same stick snaps and starts nothing.
TEST(Workings, TheSnappedStickStartsTheFirstGeneratorOnItsBackgroundOnly) {
    const std::string touchers[] = {R"(<vividIlim x="400" y="300"/>)", R"(<stone1_n2 x="400" y="300" myDensity="1"/>)"};
    for (const std::string& toucher : touchers) {
        for (const int backFrame : {26, 25}) {
            support::TestGame game({.part = 2, .entry = 10, .level = stickWith(backFrame, toucher)});
            EXPECT_TRUE(game.holds("box1 gone and box2 gone")) << toucher << backFrame << ": nothing before the touch";
            game.play("until stickBig_n2.frame = 2 within 3 \n wait 1");
            EXPECT_EQ(game.holds("box1 exists"), backFrame == 26) << toucher << backFrame;
            EXPECT_TRUE(game.holds("box2 gone")) << toucher << backFrame << ": the second generator is not the stick's";
            game.play("wait 3");
            EXPECT_FALSE(game.holds("box1[2] exists")) << toucher << backFrame << ": the stick snaps once";
        }
    }
}

}  // namespace
}  // namespace kibbo
