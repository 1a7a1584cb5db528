#include <gtest/gtest.h>

#include <string>
#include <vector>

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

/// The guards in their order in the level, taken while both are in play.
std::vector<CharacterOther*> guardsOf(support::TestGame& game) {
    std::vector<CharacterOther*> guards;
    for (engine::DisplayObject* guard : game.find("blackman2")) guards.push_back(dynamic_cast<CharacterOther*>(guard));
    return guards;
}

std::string labelOf(const CharacterOther* guard) {
    return guard->getAnimMc()->anim();
}

// In the guard's forest any switch's change makes the first guard look up, and on another background it does not.
TEST(OakGate, ASwitchMakesTheFirstGuardLookUpOnlyInTheForest) {
    for (const int backFrame : {34, 16}) {
        support::TestGame game({.part = 2, .entry = 18, .level = guardsUnder(backFrame, 100)});
        game.play("until idle");
        const std::vector<CharacterOther*> guards = guardsOf(game);
        ASSERT_EQ(guards.size(), 2U);
        game.get<PhysicsSwitcher>("aSwitch").changeSwitcherState_();
        game.wait(0.1);
        EXPECT_EQ(labelOf(guards[0]) == "look_up", backFrame == 34) << backFrame;
        EXPECT_NE(labelOf(guards[1]), "look_up") << backFrame;
    }
}

// A guard whom the stone has knocked out keeps his fall and runs off: the next guard who stands looks up instead,
// on every change.
TEST(OakGate, AKnockedOutGuardIsPassedOver) {
    support::TestGame game({.part = 2, .entry = 18, .level = guardsUnder(34, 300)});
    const std::vector<CharacterOther*> guards = guardsOf(game);
    ASSERT_EQ(guards.size(), 2U);
    game.play("until blackman2.count = 1 within 3 \n wait 0.2");
    ASSERT_TRUE(guards[0]->killed);
    auto& lever = game.get<PhysicsSwitcher>("aSwitch");
    for (int change = 0; change < 2; ++change) {
        lever.changeSwitcherState_();
        game.wait(0.6);
        EXPECT_EQ(labelOf(guards[0]), "killed") << change;
        EXPECT_EQ(labelOf(guards[1]), "look_up") << change;
    }
}

}  // namespace
}  // namespace kibbo
