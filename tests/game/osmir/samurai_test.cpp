/*
 * Checks when j13_samurai wakes, what his pillow and exit do once the chain of pieces is complete,
 * and which hint cards entry 17 shows. The first two tests build a small level with yard and vary
 * only Big's place in it. The last plays the entry itself in both layouts.
 */
#include <gtest/gtest.h>

#include "game/hints/tip.h"
#include "game/mechanisms/jumping/physics_trampoline.h"
#include "support/test_game.h"

namespace {

/// The master with Big at `heroX`, where a chain of two pieces is made within his reach.
std::string yard(int heroX) {
    // Big and both generators share this place, so the helmet and the bow are made where he
    // already stands. The leading space lets it follow another attribute directly.
    const std::string here = " x='" + std::to_string(heroX) + "' y='370'";
    return R"(<aNotThrough x="325" y="446" scaleX="8"/> <exit x="600" y="396" id="9" vis="0"/>
              <j13_pillow x="300" y="396" id="7" isOn="0"/>
              <j13_samurai x="300" y="358" id="7" rangeX="0" heKills="0"/>
              <generator id="7" delay="6" generates="j13_helmet|id='1'")" +
           here + R"(/> <generator id="1" delay="2" generates="j13_bow|id='2'")" + here + "/> <kibboBig" + here + "/>";
}

TEST(OsmirSamurai, SleepsOnWhileTheHeroesKeepTheirDistance) {
    // The master stands at x 300, so Big is 102 away here and must not wake him. The next test
    // puts him at 203, 97 away, and he wakes.
    support::TestGame game({.level = yard(198)});
    game.wait(10);
    EXPECT_EQ(game.sounds().count("monk_wakeup_j"), 0);
}

TEST(OsmirSamurai, WakesOnceLeavesThePillowForHisHelmetAndOpensTheExitAfterTheLastPiece) {
    support::TestGame game({.level = yard(203)});
    const auto& pillow = game.get<kibbo::PhysicsTrampoline>("j13_pillow");
    // Waking alone must not switch the pillow on. It is still off a second after he has stood up
    // and comes on only after he is killed.
    game.play("until j13_samurai.in_mc.label = static_stand within 5 \n wait 1");
    EXPECT_EQ(game.sounds().count("monk_wakeup_j"), 1);
    EXPECT_FALSE(pillow.isOn);

    // The exit is still hidden 3.7 seconds after his end and must show within another 0.7, so it
    // opens between 3.7 and 4.4 seconds.
    game.play("until j13_samurai.state = killed \n wait 3.7");
    EXPECT_TRUE(pillow.isOn);
    EXPECT_EQ(game.sounds().count("ninja_down_j"), 1);
    EXPECT_EQ(game.sounds().count("monk_talk_j"), 2);
    EXPECT_TRUE(game.holds("exit hidden"));
    game.play("until exit visible within 0.7");
}

TEST(OsmirSamurai, TheYardsCardsShowTheJumpForTheHelmetOnceHeWakesAndTheChainOverTheGrotto) {
    for (const bool phone : {false, true}) {
        support::TestGame game({.phone = phone, .entry = 17});
        const std::string layout = phone ? "phone" : "web";
        game.wait(0.5);
        EXPECT_TRUE(game.holds("tip_hang.yard_lesson_hang exists and not tip_hang.lesson_hang exists")) << layout;

        const auto& card = game.get<kibbo::Tip>("tip_jump_up");
        // A card counts as shown only if the tip, its clip and its alpha all agree, since any one
        // of them can hide it. The references make every call read the present state.
        const auto shown = [&card] { return card.visible && card.myMC->visible && card.alpha() > 0; };
        game.wait(3.5);
        EXPECT_FALSE(shown()) << "nobody has woken the master yet, " << layout;
        const std::string press = phone ? "tap" : "click";
        game.play("until idle \n " + press + " kibboBig \n " + press + " 205 404 \n until j13_helmet exists");
        // As long as the wait before he woke, so the card was missing then for want of the helmet
        // and not of time.
        game.wait(3.5);
        EXPECT_TRUE(shown()) << layout;
        EXPECT_EQ(card.myMC->currentFrame(), 2) << "the yard's own, " << layout;
        EXPECT_EQ(game.holds("tip_jump_up.phone_mc visible"), phone) << "the finger";
        EXPECT_EQ(game.holds("tip_jump_up.web_mc visible"), !phone) << "the pointer";
    }
}

}  // namespace
