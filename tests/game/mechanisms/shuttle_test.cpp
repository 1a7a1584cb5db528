// Shuttles, driven to and fro between two points, and the one-shot mover, which makes its way once.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/mechanisms/platforms/physics_moving.h"
#include "game/mechanisms/platforms/physics_moving1.h"
#include "game/mechanisms/switches/physics_switcher.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

// The lake's turtle turns round at either end of her way, facing where she swims, and splashes at both; a flying
// stone strikes only at its far end, and keeps its face.
TEST(Shuttle, MirrorsAndSoundsAtTheTurnsItsTagAndLevelAskFor) {
    struct Case {
        const char* tag;
        const char* rotate;
        std::vector<bool> mirrored;  // after each of three legs
        int sounds;
    };
    const Case cases[]{{"turtle", "1", {true, false, true}, 3}, {"stone_1", "0", {false, false, false}, 2}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.tag);
        TestGame game({.part = 1,
                       .level = std::string("<") + test.tag + R"( x="200" y="300" dx="96" speed="3" rotate=")" +
                                test.rotate + R"(" sndChangeDir="hit_soft"/>)"});
        auto& shuttle = game.get<PhysicsMoving>(test.tag);
        game.wait(0.5);
        EXPECT_GT(shuttle.x(), 230) << "on its way out";
        EXPECT_FALSE(shuttle.scaleX() < 0);
        for (std::size_t leg = 0; leg < test.mirrored.size(); ++leg) {
            game.wait(1);
            EXPECT_EQ(shuttle.scaleX() < 0, test.mirrored[leg]) << "after leg " << leg + 1;
        }
        EXPECT_NEAR(shuttle.x(), 248, 30) << "half way along its fourth leg";
        EXPECT_NEAR(shuttle.y(), 300, 1.5) << "a level shuttle keeps its height";
        EXPECT_EQ(game.sounds().count("hit_soft"), test.sounds);
    }
}

// A slab of a stilt bridge: while a switch of its id is on it is no longer driven, drops and rests on the stilts
// 2 px below its lowest point; let go, it turns there at once and is driven back up.
TEST(Shuttle, ThatIsHeldRestsWhereItFallsAndWhenLetGoIsDrivenOnFromThere) {
    TestGame game({.part = 1, .level = R"(<turf x="100" y="314" scaleX="2"/> <switchAlways x="20" y="20" id="1"/>
                               <stone_1 x="200" y="200" dy="100" speed="2" id="1"/>)"});
    auto& slab = game.get<PhysicsMoving>("stone_1");
    auto& plate = game.get<PhysicsSwitcher>("switchAlways");
    game.wait(0.5);
    EXPECT_NEAR(slab.y(), 232, 6) << "driven down at 64 px a second";

    plate.changeSwitcherState_();
    game.wait(1.5);
    EXPECT_NEAR(slab.y(), 302, 1) << "it rests on the stilts, not at the end of its way";
    game.wait(1);
    EXPECT_NEAR(slab.y(), 302, 1) << "held, it is not driven";

    plate.changeSwitcherState_();
    game.wait(1);
    EXPECT_NEAR(slab.y(), 236, 8) << "it turned at its end and is driven up";
    EXPECT_NEAR(slab.x(), 200, 0.5);
}

// The slab that bars the roost's pass: the first time its switch goes on it slides its way once, in 51 equal steps
// of a fiftieth, grinding while it moves; nothing moves it before that, or ever again.
TEST(OneShotMover, SlidesOnceAtTheFirstSwitchOnAndNeverAgain) {
    TestGame game({.part = 2, .level = R"(<switchAlways x="20" y="20" id="1"/>
                               <block_m5 x="300" y="300" dx="-50" dy="-100" id="1"/>)"});
    auto& slab = game.get<PhysicsMoving1>("block_m5");
    auto& plate = game.get<PhysicsSwitcher>("switchAlways");
    auto grinding = [&] {
        const auto& voices = game.sounds().voices;
        return std::ranges::any_of(voices, [&](const auto& voice) {
            return voice.clip == "mechanism1_loop" && !game.sounds().stopped.contains(voice.id);
        });
    };
    game.wait(1);
    EXPECT_EQ(slab.position(), (Point{300, 300}));
    EXPECT_FALSE(grinding());

    plate.changeSwitcherState_();
    game.wait(1);
    EXPECT_NEAR(slab.y(), 250, 4) << "half way, at a fiftieth of its way a frame";
    EXPECT_TRUE(grinding());
    plate.changeSwitcherState_();
    game.wait(1.5);
    EXPECT_NEAR(slab.x(), 249, 0.01) << "51 steps: a fiftieth past its way, and no off signal stops it";
    EXPECT_NEAR(slab.y(), 198, 0.01);
    EXPECT_FALSE(grinding());

    plate.changeSwitcherState_();
    game.wait(3);
    EXPECT_NEAR(slab.y(), 198, 0.01) << "a second switch-on does nothing";
    EXPECT_EQ(game.sounds().count("mechanism1_loop"), 1);
}

}  // namespace
}  // namespace kibbo
