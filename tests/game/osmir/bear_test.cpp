/*
 * Follows entry 8 from its opening card to the bear's departure: the lesson, the ways that must
 * not lead to the bear, the catch of the fish, the throw and the cleared exit. Later stages are
 * reached by short cuts, setting a hero down elsewhere or putting the fish into the inventory, so
 * that a test needn't play what comes before. Scripts do the rest, and labels, visibility and
 * sounds tell how it went.
 */
#include <gtest/gtest.h>

#include "game/characters/character.h"
#include "game/hints/tip.h"
#include "game/level/physics_world.h"
#include "support/test_game.h"

namespace {

using namespace kibbo;

// Each test gets a game of its own, started as the fixture is built; SetUp then closes the opening
// card, which would otherwise still be up when the test begins.
struct Gorge : testing::Test {
    void SetUp() override { game.play("click exit_btn \n wait 0.3"); }

    // The hero is woken after the move and the script waits until all is idle, so a test begins
    // where he has come to rest, which may be lower than the point given.
    void place(const std::string& hero, Point at) {
        game.get<Character>(hero).setPos(at);
        game.get<Character>(hero).wakeUp();
        game.play("until idle");
    }

    // Counts the voices of a clip that were started and not stopped since. It tells whether a loop
    // is running now, whereas sounds().count() tells how often it was ever started.
    int playing(std::string_view clip) const {
        const auto& sounds = game.sounds();
        return int(std::count_if(sounds.voices.begin(), sounds.voices.end(), [&](const auto& voice) {
            return voice.clip == clip && !sounds.stopped.contains(voice.id);
        }));
    }

    support::TestGame game{{.entry = 8}};
};

TEST(GorgeLesson, TeachesTheGorgesOwnChainWithTheControlsOfTheLayoutAndCloses) {
    for (const bool phone : {false, true}) {
        support::TestGame game({.phone = phone, .entry = 8});
        game.wait(0.5);
        EXPECT_TRUE(game.holds("gorge_lesson_hang visible and lesson_hang gone"));
        // One expectation serves both layouts: the finger has to be shown on the phone and hidden
        // on the web, and the pointer the other way round.
        EXPECT_EQ(game.holds("gorge_lesson_hang.phone_mc visible"), phone) << "the finger";
        EXPECT_EQ(game.holds("gorge_lesson_hang.web_mc visible"), !phone) << "the pointer";
        game.play(std::string(phone ? "tap" : "click") + " exit_btn \n wait 0.3");
        EXPECT_FALSE(game.get<Tip>("help1").myMC->visible) << (phone ? "phone" : "web");
    }
}

TEST_F(Gorge, WithoutTheFishTheBearGrowlsAndMiniGetsBackByTheCreeper) {
    place("kibboMini", {400, 172});
    EXPECT_EQ(playing("bear_snores_loop_j"), 1);
    game.play("click kibboMini \n click 560 160 \n until j7_bear.in_mc.label = angry");
    EXPECT_EQ(playing("bear_snores_loop_j"), 0);
    EXPECT_EQ(game.sounds().count("bear_fish_j"), 1);

    // From 172 to beyond 320 is the way down, as y grows downwards. The three seconds more let the
    // bear settle and snore again.
    game.play("until idle \n click 480 215 \n until kibboMini.y > 320 \n until idle \n wait 3");
    EXPECT_EQ(playing("bear_snores_loop_j"), 1);
    EXPECT_TRUE(game.holds("j7_bear.in_mc.label = stand and exit hidden and not lost"));
}

TEST_F(Gorge, NeitherTheRockNorTheCreeperLetsAClimberReachTheBear) {
    // Big tries the creeper first; nobody may get higher than 300.
    game.play("click kibboBig \n click 480 215 \n wait 4");
    EXPECT_TRUE(game.holds("every hero.y > 300"));

    place("vividIlim", {100, 172});
    // Three leaps from the far left, each followed by a walk to the right: had one carried him
    // over the rock, he would end up beyond 135.
    game.play("click vividIlim \n repeat 3 \n click vividIlim +50 -90 \n wait 2.5 \n click 300 160 \n wait 1 \n end");
    EXPECT_TRUE(game.holds("vividIlim.x < 135"));
}

TEST(GorgeChain, ReachesTheFishFromTheEndOfTheFootbridgeAndNotFromTheBankOrTheBridge) {
    // Away from an end the chain would hang through the planks or into the rock, and nothing below it is to be had.
    struct Place {
        const char* name;
        const char* walk;  // from the start, where Slim stands on the end of the footbridge
        bool catches;
    };
    for (const bool phone : {false, true}) {
        for (const Place& place : {Place{"the end", "", true}, Place{"the bank", "TAP kibboBig \n TAP 600 350", false},
                                   Place{"the bridge",
                                         "TAP kibboBig \n TAP 250 330 \n until every hero.x < 385 \n "
                                         "until idle \n TAP kibboBig \n TAP 250 350",
                                         false}}) {
            support::TestGame game({.phone = phone, .entry = 8});
            const auto played = [&](std::string script) {
                // Scripts are written once with TAP for either layout. The search starts over
                // after each replacement and comes to an end because neither "tap" nor "click"
                // contains the capitals.
                for (auto at = script.find("TAP"); at != std::string::npos; at = script.find("TAP"))
                    script.replace(at, 3, phone ? "tap" : "click");
                game.play(script);
            };
            played("TAP exit_btn \n wait 0.3 \n until idle \n " + std::string(place.walk) + " \n until idle");
            // A swipe that began on the creeper would be meant for the creeper.
            const bool nearTheCreeper = game.get<Character>("vividIlim").x() > 500;
            // On the phone the chain is asked for by a downward swipe that starts 40 px beside
            // Slim, on the side away from the creeper; on the web a click selects him and another
            // goes 61 px above him.
            played(phone ? std::string("swipe vividIlim ") + (nearTheCreeper ? "+40" : "-40") +
                               " -100 by 0 170 \n wait 5.5"
                         : "click vividIlim \n wait 0.1 \n click vividIlim +0 -61 \n wait 5.5");
            const std::string where = std::string(place.name) + (phone ? ", phone" : "");
            EXPECT_TRUE(game.holds("vividIlim.state = hang")) << where;
            EXPECT_EQ(game.holds("j7_fish gone"), place.catches) << where;
            // Wherever he hangs, he turns to the fish.
            const double towardsTheFish = game.get<Character>("vividIlim").x() < 430 ? 1 : -1;
            // The sign folds both sides into one check: at x 300 his scale must be positive, at
            // 520 negative, and the product is above 0 either way.
            EXPECT_GT(game.get<Character>("vividIlim").myMC->scaleX() * towardsTheFish, 0) << where;
        }
    }
}

TEST_F(Gorge, TheFishIsCaughtOnlyInTheAirWithAStarAndTheThrowIsTaughtOnceTheHeroesAreBackUnderTheBear) {
    // Under the bear before the catch: nothing to throw yet, so no card.
    game.play("until idle \n click kibboBig \n click 600 330 \n until idle \n wait 1");
    EXPECT_TRUE(game.holds("tip_throw hidden"));
    game.play("click kibboBig \n click 484 330 \n until idle");

    // Slim has to hang already when the fish leaps, so he is sent off at in2, and the script
    // expects him in place at jump1.
    game.play(R"(
        click vividIlim
        until j7_fish.in_mc.label = in2
        click vividIlim +0 -61
        until j7_fish.in_mc.label = jump1
        expect vividIlim.state = hang and vividIlim touches j7_fish
        until j7_fish gone within 2
        until j7_catch visible within 0.5
        wait 2.5)");
    EXPECT_EQ(game.sounds().count("kibb_win3"), 1) << "Mini cheers at the catch";
    // While they hang, nothing stops them: no panel, and the card waits for them to be back up.
    EXPECT_TRUE(game.holds("vividIlim.state = hang and exit_btn[2] gone and tip_throw hidden"));
    EXPECT_TRUE(game.holds("circle_tip2#2 visible")) << "the ring says where to go";

    game.play("click 600 330 \n until idle \n click kibboBig \n click 600 330 \n until idle");
    EXPECT_TRUE(game.holds("tip_throw visible and circle_tip2#2 hidden"));
    game.play("click kibboMini \n wait 0.1 \n click kibboMini +0 -35 \n wait 0.3");
    EXPECT_TRUE(game.holds("tip_throw hidden and circle_tip2#6 visible"))
        << "the card gives way to a ring round the bear";
}

TEST_F(Gorge, UpTheLadderItsRingsGoAndTheExitIsMarked) {
    // With the fish already in hand the catch can be left out. The ring is switched on by hand
    // below for the same reason, as nothing played here has shown it.
    PhysicsWorld::iAm->inventory.insert("j7_fish");
    game.play("until idle");
    game.get<Tip>("circle_tip2#3").show(true);
    place("kibboBig", {100, 322});
    game.play("click kibboBig \n click ladder \n until kibboBig.y < 180 \n until idle \n wait 0.5");
    EXPECT_TRUE(game.holds("circle_tip2#3 hidden and circle_tip2#8 visible"));
}

TEST(GorgeFish, OpensTheThrowLessonTwoSecondsAfterTheCatch) {
    // Mini stands where the fish leaps through him.
    support::TestGame game({.level = R"(<aBlock x="300" y="420" scaleX="3" scaleY="0.2"/> <kibboMini x="300" y="400"/>
        <j7_fish x="300" y="440"/> <help1 x="325" y="270" subHelp="3" vis="0"/>)"});
    // Still hidden at 1.8 seconds and visible by 2.2, which pins the two seconds down from both
    // sides.
    game.play("until j7_fish gone within 6 \n wait 1.8 \n expect exit_btn hidden \n until exit_btn visible within 0.4");
}

TEST_F(Gorge, AnyHeroFeedsTheBearWhoLeavesHisDenAndClearsTheWay) {
    PhysicsWorld::iAm->inventory.insert("j7_fish");
    place("kibboBig", {400, 165});
    const auto& bear = game.get<Character>("j7_bear");
    game.play("click kibboBig \n click 560 160 \n until j7_bear gone");
    EXPECT_EQ(game.get<Character>("kibboBig")._frame, "with_fish");

    // At this point the bear is on his way: his steps sound, but the rock stands and the exit
    // stays hidden. Ten seconds later both have changed and his loops are silent.
    game.wait(4.8);
    EXPECT_EQ(bear.ani_mc->anim(), "killed");
    EXPECT_TRUE(game.holds("exit hidden"));
    EXPECT_EQ(playing("bear_step_loop_j"), 1);
    EXPECT_TRUE(game.holds("aNotThrough#4 exists")) << "the rock is still seen to stand there";
    game.wait(10);
    EXPECT_TRUE(game.holds("aNotThrough#4 gone"));
    EXPECT_TRUE(game.holds("exit visible"));
    EXPECT_EQ(playing("bear_step_loop_j") + playing("bear_snores_loop_j"), 0);
    for (const char* clip : {"bear_jump_j", "bear_eats_j", "bear_stone_j"})
        EXPECT_EQ(game.sounds().count(clip), 1) << clip;
}

}  // namespace
