// The water jet that carries heroes up.

#include <gtest/gtest.h>

#include "game/level/physics_movie.h"
#include "game/mechanisms/switches/fountain.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

const std::string FLOOR = R"(<aNotThrough x="325" y="500" scaleX="9"/>)";  // its top at y 450
constexpr double BIG_Y = 430;                                              // Big standing on it

/// Big stands still where he is put; the jet either has him flying upwards three frames later or leaves him be.
TEST(Fountain, ThrowsOnlyAHeroInsideItsColumnWhileItIsOn) {
    struct Case {
        double besideBy;  // the hero's distance from the fountain's x
        double above;     // the hero's height over the fountain's origin
        bool on;
        bool thrown;
    };
    const Case cases[]{{0, 20, true, true},   {24, 20, true, true}, {26, 20, true, false}, {0, 225, true, true},
                       {0, 235, true, false}, {0, -65, true, true}, {0, -75, true, false}, {0, 20, false, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.besideBy << " beside, " << test.above << " above, on " << test.on);
        TestGame game({.level = FLOOR + R"(<m_fountain x=")" + std::to_string(300 + test.besideBy) + R"(" y=")" +
                                std::to_string(BIG_Y + test.above) + R"("/> <kibboBig x="300" y="430"/>)"});
        if (test.on) game.get<Fountain>("m_fountain").changeSwitcherState_();
        game.frames(3);
        auto& big = game.get("kibboBig");
        EXPECT_EQ(big.y() < BIG_Y - 5, test.thrown) << big.y();
        EXPECT_EQ(game.holds("kibboBig.state = fly"), test.thrown);
    }
}

TEST(Fountain, ThrowsSlimWithTwoFifthsOfTheForceOfTheOthers) {
    const auto upwardSpeed = [](const char* tag, double standsAt) {
        TestGame game({.level = FLOOR + R"(<m_fountain x="300" y=")" + std::to_string(standsAt + 20) + R"("/> <)" +
                                tag + R"( x="300" y=")" + std::to_string(standsAt) + R"("/>)"});
        game.frames(2);  // settled on the floor
        game.get<Fountain>("m_fountain").changeSwitcherState_();
        game.frames(1);
        return -game.get<PhysicsMovie>(tag).velocity().y;
    };
    const double big = upwardSpeed("kibboBig", BIG_Y);
    const double mini = upwardSpeed("kibboMini", 437);
    const double slim = upwardSpeed("vividIlim", 437);
    ASSERT_GT(big, 5);
    EXPECT_NEAR(mini / big, 1, 0.05);
    EXPECT_NEAR(slim / big, 0.4, 0.03);
}

// No press switches a fountain: it is passed on to the level, so that the selected hero walks to the pointer.
TEST(Fountain, APressOnAnArmedOneWalksTheHeroThereAndLeavesItOff) {
    TestGame game({.level = FLOOR + R"(<m_fountain x="300" y="450"/> <kibboBig x="336" y="430"/>)"});
    game.play("until idle \n wait 0.7");  // a poll or two
    ASSERT_TRUE(game.get<Fountain>("m_fountain").isSwitcherOn()) << "Big at its edge arms it";
    game.play("click kibboBig \n click m_fountain -20 -10 \n wait 1");
    EXPECT_TRUE(game.holds("m_fountain.label = off and kibboBig.state != fly"));
    EXPECT_LT(game.get("kibboBig").x(), 310);
}

}  // namespace
}  // namespace kibbo
