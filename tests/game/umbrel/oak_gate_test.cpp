#include <gtest/gtest.h>

#include <string>

#include "game/characters/character_other.h"
#include "game/mechanisms/switches/physics_switcher.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

/// Two forest guards on a bare floor, on the given background, with a stone over the first one's head and a switch
/// that nobody stands at.
std::string guardsUnder(int backFrame, int stoneY) {
    return R"(<world backFrame=")" + std::to_string(backFrame) + R"(" title="guards" showEffect="0">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <blackman2 x="200" y="408" dieFrom="stone7_e"/>
                <blackman2 x="420" y="408"/>
                <stone7_e x="200" y=")" +
           std::to_string(stoneY) + R"(" myDensity="1"/>
                <aSwitch x="600" y="400"/>
                <kibboBig x="40" y="410"/>
              </world>)";
}

std::string labelOf(support::TestGame& game, int guard) {
    return dynamic_cast<CharacterOther&>(*game.find("blackman2").at(guard)).getAnimMc()->anim();
}

// In the guard's forest any switch's change makes the first guard look up, and on another background it does not.
TEST(OakGate, ASwitchMakesTheFirstGuardLookUpOnlyInTheForest) {
    for (const int backFrame : {34, 16}) {
        support::TestGame game({.part = 2, .entry = 18, .level = guardsUnder(backFrame, 100)});
        game.play("until idle");
        game.get<PhysicsSwitcher>("aSwitch").changeSwitcherState_();
        game.wait(0.1);
        EXPECT_EQ(labelOf(game, 0) == "look_up", backFrame == 34) << backFrame;
        EXPECT_NE(labelOf(game, 1), "look_up") << backFrame;
    }
}

// A guard whom the stone has knocked out keeps his fall and runs off: the next guard who stands looks up instead,
// on every change.
TEST(OakGate, AKnockedOutGuardIsPassedOver) {
    support::TestGame game({.part = 2, .entry = 18, .level = guardsUnder(34, 300)});
    game.play("until blackman2.state = killed within 3 \n wait 0.2");
    auto& lever = game.get<PhysicsSwitcher>("aSwitch");
    for (int change = 0; change < 2; ++change) {
        lever.changeSwitcherState_();
        game.wait(0.6);
        EXPECT_EQ(labelOf(game, 0), "killed") << change;
        EXPECT_EQ(labelOf(game, 1), "look_up") << change;
    }
}

}  // namespace
}  // namespace kibbo
