#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/characters/character_other.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

/// The watch's two guards, a second runner behind them and a hero, on a bare floor of the given background.
std::string watchOn(int backFrame) {
    return R"(<world backFrame=")" + std::to_string(backFrame) + R"(" title="watch" showEffect="0">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <blackman4 x="300" y="413" rangeX="0" dieFrom="small_stone"/>
                <blackman_target x="420" y="410" rangeX="0" dieFrom="small_stone"/>
                <blackman4 x="540" y="413" rangeX="0" dieFrom="small_stone"/>
                <kibboBig x="60" y="410"/>
              </world>)";
}

// On the bay (background 28) the level is won a second after both its first runner and its guard are knocked out,
// in either order and however far apart; one of them alone, or the second runner in place of the first, wins
// nothing, and neither does the same watch on another background.
TEST(Watch, BothGuardsDownWinASecondLater) {
    struct Case {
        int backFrame;
        std::vector<std::string> knockedOut;  // in this order, a second apart
        bool wins;
    };
    for (const Case& c : std::vector<Case>{{28, {"blackman4", "blackman_target"}, true},
                                           {28, {"blackman_target", "blackman4"}, true},
                                           {28, {"blackman4"}, false},
                                           {28, {"blackman_target"}, false},
                                           {28, {"blackman4[last]", "blackman_target"}, false},
                                           {27, {"blackman4", "blackman_target"}, false}}) {
        const std::string label = std::to_string(c.backFrame) + " " + c.knockedOut.front() + " first";
        support::TestGame game({.part = 2, .entry = 13, .level = watchOn(c.backFrame)});
        game.play("until idle");
        std::vector<CharacterOther*> guards;
        for (const std::string& path : c.knockedOut) guards.push_back(&game.get<CharacterOther>(path));
        for (CharacterOther* guard : guards) {
            if (guard != guards.front()) game.wait(1);
            guard->die(nullptr);
        }
        game.wait(0.9);
        EXPECT_FALSE(game.holds("won")) << label;
        game.wait(0.3);
        EXPECT_EQ(game.holds("won"), c.wins) << label;
    }
}

// The gunner on the bay's jetty goes down without a sound; the same gunner elsewhere sees stars aloud.
TEST(Watch, TheGunnerFallsSilentlyOnTheBayOnly) {
    for (const int backFrame : {28, 3}) {
        support::TestGame game({.part = 2,
                                .entry = 13,
                                .level = R"(<world backFrame=")" + std::to_string(backFrame) +
                                         R"(" title="watch" showEffect="0"><aNotThrough x="325" y="480" scaleX="7.9"/>
                                           <pirat3 x="300" y="414" rangeX="0"/></world>)"});
        game.play("until idle");
        game.get<CharacterOther>("pirat3").die(nullptr);
        game.wait(0.5);
        EXPECT_EQ(game.sounds().count("stars_sound"), backFrame == 28 ? 0 : 1) << backFrame;
    }
}

}  // namespace
}  // namespace kibbo
