#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace kibbo {
namespace {

/// A lift with id 2 that Big's switch lets down, in a level of the given background frame.
std::string letDown(const std::string& lift, int backFrame) {
    return R"(<world backFrame=")" + std::to_string(backFrame) + R"(" title="jetty">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <)" +
           lift + R"( x="450" y="300" id="2" dy="100"/>
                <aSwitch x="60" y="420" scaleX="1" scaleY="0.4" id="2" onlyOn="1" autoOn="1"/>
                <kibboBig x="60" y="410"/>
              </world>)";
}

// On the jetty's level only the boat that reaches its end wins; another lift there, or the boat on another level,
// does not.
TEST(PiratesJetty, TheBoatLetDownWinsThatLevelAlone) {
    struct Case {
        std::string lift;
        int backFrame;
        bool wins;
    };
    for (const Case& c : {Case{"boat", 5, true}, Case{"chainLift", 5, false}, Case{"boat", 3, false}}) {
        support::TestGame game({.part = 1, .entry = 5, .level = letDown(c.lift, c.backFrame)});
        game.play("until " + c.lift + " exists \n until " + c.lift + ".y > 395 within 5");
        game.wait(1);
        EXPECT_EQ(game.holds("won"), c.wins) << c.lift << " on " << c.backFrame;
    }
}

// The boat hangs at rest in its davits until its lever lets it go.
TEST(PiratesJetty, TheBoatAtRestWinsNothing) {
    support::TestGame idle({.part = 1, .entry = 5, .level = R"(<world backFrame="5" title="jetty">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <boat x="450" y="300" id="2" dy="100"/>
                <kibboBig x="60" y="410"/>
              </world>)"});
    idle.wait(5);
    EXPECT_FALSE(idle.holds("won"));
}

}  // namespace
}  // namespace kibbo
