#include <gtest/gtest.h>

#include <string>

#include "game/mechanisms/generators/generator.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

/// The big stick over a bare floor on the given background, with Big dropping onto it and two generators of boxes:
/// only the first of the level's generators is the stick's.
std::string stickWith(int backFrame) {
    return R"(<world backFrame=")" + std::to_string(backFrame) + R"(" title="stick" showEffect="0">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <stickBig_n2 x="400" y="430"/>
                <generator x="500" y="300" generates="box1"/>
                <generator x="560" y="300" generates="box2"/>
                <kibboBig x="400" y="300"/>
              </world>)";
}

// In the workings (background 26) the first touch, a hero landing on it, snaps the stick, and its leaving play starts
// the level's first generator, once; elsewhere the same stick snaps and starts nothing.
TEST(Workings, TheSnappedStickStartsTheFirstGeneratorOnItsBackgroundOnly) {
    for (const int backFrame : {26, 25}) {
        support::TestGame game({.part = 2, .entry = 10, .level = stickWith(backFrame)});
        EXPECT_TRUE(game.holds("box1 gone and box2 gone")) << backFrame << ": nothing before the touch";
        game.play("until stickBig_n2.frame = 2 within 3 \n wait 1");
        EXPECT_EQ(game.holds("box1 exists"), backFrame == 26) << backFrame;
        EXPECT_TRUE(game.holds("box2 gone")) << backFrame << ": the second generator is not the stick's";
        game.play("wait 3");
        EXPECT_FALSE(game.holds("box1[2] exists")) << backFrame << ": the stick snaps once";
    }
}

}  // namespace
}  // namespace kibbo
