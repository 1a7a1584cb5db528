// Trampolines, swing ropes and teleports.

#include <gtest/gtest.h>

#include "game/characters/heroes/character_hero.h"
#include "game/mechanisms/jumping/physics_trampoline.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

// Its top is at y 400; a crate lying on it has its y at 375.
const std::string FLOOR = R"(<aNotThrough x="325" y="450" scaleX="9"/>)";

// The crate's density of 9 and the two heroes' different builds must make no difference to the
// throw: the same 290 is expected, give or take 20.
TEST(Trampoline, ThrowsLightAndHeavyEquallyHighUnlessItIsOff) {
    struct Case {
        std::string tag;
        const char* attributes;
        const char* isOn;
        double rise;
    };
    const Case cases[]{{"kibboBig", "", "1", 290},
                       {"kibboMini", "", "1", 290},
                       {"box1", R"(myDensity="9")", "1", 290},
                       {"box1", R"(myDensity="9")", "0", 0}};
    for (const Case& test : cases) {
        TestGame game({.level = FLOOR + R"(<caterpillar x="300" y="397" isOn=")" + test.isOn + R"("/><)" + test.tag +
                                R"( x="300" y="250" )" + test.attributes + "/>"});
        // They start in the air at y 250, so a hero is put into flight by hand. For the crate the
        // cast gives null and the step is passed over.
        if (auto* hero = dynamic_cast<CharacterHero*>(&game.get(test.tag))) hero->setState(Character::_FLY);
        double lowest = 0;
        double rise = 0;
        for (int frame = 0; frame < 60; ++frame) {
            game.frames(1);
            // Since y grows downwards, the largest y so far is the lowest point, and the rise
            // stays 0 while the body falls. If it turns at 380 and climbs to 90, the rise is 290.
            // On a trampoline that is off the crate just comes to rest, leaving about 0.
            lowest = std::max(lowest, game.get(test.tag).y());
            rise = std::max(rise, lowest - game.get(test.tag).y());
        }
        EXPECT_NEAR(rise, test.rise, 20) << test.tag;
    }
}

// Never ground to a hero, one that is off would keep a hero who jumps onto it flying, deaf to every order.
TEST(Trampoline, ThatIsOffLetsAJumperThroughToTheGroundButHoldsACrate) {
    TestGame game({.level = FLOOR + R"(<caterpillar x="230" y="397" isOn="0"/> <kibboBig x="120" y="380"/>
                                       <box1 x="450" y="250" myDensity="1"/> <caterpillar x="450" y="397" isOn="0"/>)"});
    // Without the half second, the wait for stand could be met before he has left the ground.
    game.play(
        "until idle \n click kibboBig \n click kibboBig +50 -90 \n wait 0.5 \n until kibboBig.state = stand within 3");
    EXPECT_NEAR(game.get("kibboBig").y(), 380, 2);
    // A crate on the floor would be at 375, so 349 shows that it is held up.
    EXPECT_NEAR(game.get("box1").y(), 349, 3);  // on the caterpillar's back
    // Walking off on a click proves that he takes orders again after the fall.
    game.play("click kibboBig \n click 100 390 \n until kibboBig.x < 110 within 3");
}

TEST(Trampoline, OnlyOneThatTheFirstPartLetsTheClickSwitchTakesThePointer) {
    // In part 1 a click switches the trampoline; in part 4 the same click must leave it on and go
    // through to the level as an order to walk.
    for (const int part : {1, 4}) {
        SCOPED_TRACE(part);
        const bool clicked = part == 1;
        TestGame game({.part = part, .level = FLOOR + R"(<caterpillar x="300" y="397"/> <kibboBig x="150" y="400"/>)"});
        auto& trampoline = game.get<PhysicsTrampoline>("caterpillar");
        auto& big = game.get<CharacterHero>("kibboBig");
        // The pointer first rests on an empty spot, so that the hint and the highlight can come
        // only from moving onto the caterpillar.
        game.play("until idle \n move kibboBig +60 0 \n wait 0.1 \n move caterpillar \n wait 0.1");
        EXPECT_EQ(big.mouseHint() == "onTrampoline", clicked);
        EXPECT_EQ(trampoline.filters.size(), clicked ? 1u : 0u);

        game.play("click caterpillar \n wait 0.2");
        EXPECT_EQ(trampoline.isOn, !clicked);
        EXPECT_EQ(game.sounds().count("caterpillar_transform"), clicked ? 1 : 0);
        // Taking the pointer away must clear both again, whichever part it is.
        game.play("move 500 300 \n wait 0.1 \n until idle");
        EXPECT_TRUE(trampoline.filters.empty());
        EXPECT_NE(big.mouseHint(), "onTrampoline");
        EXPECT_NEAR(big.x(), clicked ? 150 : 300, 10);  // a click on one that is not switched walks there
    }
}

TEST(SwingRope, TakesOneStandingHeroAndLetsHimGoOnAPress) {
    TestGame game({.level = FLOOR + R"(<swing_rope x="300" y="120" myDensity="0.3" kPower="0.2"/>
                                       <kibboBig x="300" y="379"/> <vividIlim x="300" y="386"/>)"});
    auto& big = game.get<CharacterHero>("kibboBig");
    // Both heroes stand at the rope's x, yet one is taken and the other stays standing.
    game.play("until any hero.label = rope_fly \n wait 0.8");
    ASSERT_TRUE(game.holds("kibboBig.label = rope_fly and vividIlim.state = stand"));
    // He stood 259 below the rope's y of 120 and keeps about that distance while he swings out
    // beyond x 330, so he moves along an arc.
    EXPECT_NEAR((big.position() - Point{300, 120}).length(), 260, 3);
    EXPECT_GT(big.x(), 330);
    EXPECT_TRUE(big.alone);

    game.play("click kibboBig \n until kibboBig.state = stand within 2 \n wait 0.5");
    EXPECT_NEAR(big.y(), 380, 2);  // the floor holds him again
    EXPECT_FALSE(big.alone);
}

TEST(Teleport, GivesEachHeroBackWhenHisOwnArrivalHasPlayed) {
    // Big starts at y 300 and Mini at 150, so Mini falls into the burrow later and his arrival
    // ends later.
    TestGame game({.level = FLOOR + R"(<burrow x="100" y="400" destX="400" destY="300" tInvis="0.5"/>
                                       <kibboBig x="110" y="300"/> <kibboMini x="110" y="150"/>)"});
    auto& big = game.get<CharacterHero>("kibboBig");
    auto& mini = game.get<CharacterHero>("kibboMini");
    game.play("until kibboBig.x > 390 and kibboMini.x > 390");
    EXPECT_FALSE(big.visible || big.canMove || mini.visible);

    game.play("until kibboBig.state = stand within 2");
    EXPECT_TRUE(big.visible && big.canMove);
    // Big's return must not bring back Mini, who is already at the same place but still waits for
    // his own.
    EXPECT_FALSE(mini.visible || mini.canMove);
    game.play("until kibboMini.state = stand within 2");
    EXPECT_TRUE(mini.visible && mini.canMove);
}

}  // namespace
}  // namespace kibbo
