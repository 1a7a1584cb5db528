/*
 * Builds a small level for each case out of flat ground and one or more creatures, lets game time
 * pass, then checks where the bodies are, what state the creatures are in and how often their
 * sounds were played. The art comes from clips() and the unmade sounds from SILENT, so a test with
 * a new creature may need an entry in both. Each case runs in a fresh TestGame, so nothing carries
 * over between cases, while sound counts add up within one game.
 */
#include <gtest/gtest.h>

#include "game/characters/angry_dog.h"
#include "game/characters/eating_plant.h"
#include "game/characters/frog.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "support/clip_defs.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::Act;
using support::TestGame;

/// Ground whose top is at y 400.
const std::string GROUND = R"(<aNotThrough x="325" y="450" scaleX="9"/>)";

/// Stand-ins for the art of the characters, with the labels that their classes play.
std::map<std::string, std::shared_ptr<const engine::ClipDef>> clips() {
    using support::character;
    return {
        {"el_frog", character(12, {{"stand"}, {"fly"}, {"fly_", 20}})},
        {"el_bear", character(20, {{"stand"}, {"killed", 10}})},
        {"el_blackman5", character(20, {{"stand"}, {"jumpOff", 10}, {"go"}, {"eat", 10}})},
        {"el_eating_plant", character(20, {{"stand", 12}, {"catch"}, {"killed"}})},
        {"el_plant_eat_stone", character(20, {{"stand", 12}})},
        {"el_pirat2", character(20, {{"stand"}, {"catch"}, {"kibboMini", 10}})},
        {"el_angry_dog", character(15, {{"stand"}, {"fly"}, {"jump_char1", 6}, {"jump_char2", 6}})},
        {"el_t4_plate", support::frames(1, {support::box(80, 10)})},
    };
}

/// The sounds of these characters that are not made yet.
const std::vector<std::string> SILENT{"hit_wood1",   "mosquito",    "papuas_fall",  "hit_soft",
                                      "papuas_lick", "plant_bites", "plant_bites1", "papuas_step_loop",
                                      "snore_loop",  "dog1_sound",  "dog2_sound",   "monster_eat"};

// The count runs from the start of the game and is not reset between steps, so a test that acts
// twice must expect the total.
int played(const TestGame& game, std::string_view clip) {
    return game.sounds().count(std::string(clip));
}

// Goes by the first voice that played the clip and does not look at later ones, so it suits a loop
// that is started once.
bool isStopped(const TestGame& game, std::string_view clip) {
    for (const engine::Voice& voice : game.sounds().voices) {
        if (voice.clip == clip) return game.sounds().stopped.contains(voice.id);
    }
    // A clip that was never played counts as not stopped; a test that allows for silence has to
    // check played() == 0 as well.
    return false;
}

// The drawn position and the body part ways here: position() stays on the perch while getPosW()
// follows the flying body.
TEST(Frog, LeapsOnceAtATimeWhileItsPictureStaysOnThePerch) {
    TestGame game({.level = GROUND + R"(<frog x="300" y="200"/>)", .clips = clips(), .silentSounds = SILENT});
    auto& frog = game.get<Frog>("frog");
    game.wait(1);
    EXPECT_TRUE(frog.aBody->isStatic());

    // The second round shows that a landed frog can leap again. The counts equal the number of the
    // leap, so the call made in mid-air must not add a sound of its own.
    for (int leap = 1; leap <= 2; ++leap) {
        frog.jumpNow();
        game.wait(0.5);
        frog.jumpNow();  // in the air: nothing
        EXPECT_EQ(frog.position(), (Point{300, 200}));
        EXPECT_GT((frog.getPosW() - Point{300, 200}).length(), 50) << "the body flies unseen";
        EXPECT_EQ(frog.state(), "fly");
        // By now 4.6 s have passed since the leap, and the body must be static again within 0.1 px
        // of where it started.
        game.wait(4.1);
        EXPECT_TRUE(frog.aBody->isStatic());
        EXPECT_NEAR((frog.getPosW() - Point{300, 200}).length(), 0, 0.1);
        game.wait(0.5);
        EXPECT_EQ(played(game, "hit_wood1"), leap);
        EXPECT_EQ(played(game, "papuas_fall"), leap);
    }
}

TEST(Frog, NeverStandsInAHerosWay) {
    TestGame game({.level = GROUND + R"(<frog x="300" y="388"/> <kibboMini x="200" y="387"/>)",
                   .clips = clips(),
                   .silentSounds = SILENT});
    // The frog sits at 300, between the hero at 200 and the click at 450, so getting beyond 430
    // means having walked past it.
    game.play("until idle \n click 450 390 \n until idle");
    EXPECT_GT(game.get("kibboMini").x(), 430);
}

TEST(Bear, EatsTheFruitThatKillsIt) {
    TestGame game(
        {.level =
             GROUND + R"(<bear x="300" y="380" dieFrom="fruit" delKiller="1"/> <fruit x="300" y="100" myDensity="1"/>)",
         .clips = clips(),
         .silentSounds = SILENT});
    const auto& bear = game.get<CharacterOther>("bear");
    // The reference is taken before the meal and read after it: the eaten fruit is expected to be
    // hidden, not gone.
    const DisplayObject& fruit = game.get("fruit");
    game.wait(3);
    EXPECT_EQ(bear.state(), "killed");
    EXPECT_FALSE(fruit.visible);
    EXPECT_EQ(played(game, "hit_soft"), 1);
    EXPECT_EQ(played(game, "papuas_eat"), 1);
}

TEST(CharToFruit, JumpsDownOnlyAfterAFastFruitAndEatsIt) {
    struct Case {
        std::string fruit;
        bool eats;
    };
    // He stands on a ledge 168 px above the ground, where his jump off leaves him. The fruit falls past it.
    const std::string ledge = GROUND + R"(<aNotThrough x="300" y="262" scaleX="0.3" scaleY="0.6"/>
                                           <blackman5 x="300" y="212" id="1"/> <tip id="1" x="500" y="100" vis="0"/>)";
    // The first fruit starts 172 px above him and is fast when it passes. The second starts at
    // 330, already below his ledge and at most 70 px from the ground, so it stays slow. The third
    // case has no fruit at all.
    for (const Case& c : {Case{R"(<fruit x="340" y="40" id="1" myDensity="1"/>)", true},
                          {R"(<fruit x="340" y="330" id="1" myDensity="1"/>)", false},
                          {"", false}}) {
        SCOPED_TRACE(c.fruit);
        TestGame game({.level = ledge + c.fruit, .clips = clips(), .silentSounds = SILENT});
        const auto& eater = game.get<CharacterOther>("blackman5");
        // Stays null in the case without a fruit. It is read only below the continue, which the
        // cases where he does not eat never pass.
        auto* fruit = game.find("fruit").empty() ? nullptr : &game.get("fruit");
        game.wait(8);
        EXPECT_EQ(eater.state(), c.eats ? "eat" : "");
        // The flag converts to 1 or 0, so this asks for exactly one fall when he eats and none
        // when he does not.
        EXPECT_EQ(played(game, "papuas_fall"), c.eats);
        // The tip has his id and starts with vis 0; it must come into view only when he eats.
        EXPECT_EQ(game.get<PhysicsMovie>("tip").hiddenInReality, !c.eats);
        if (!c.eats) continue;
        // He eats standing about 70 px to the right of the fruit. His height is 380 because he
        // starts at 212 and the ground is 168 px lower.
        EXPECT_NEAR(eater.x(), fruit->x() + 70, 16);
        EXPECT_NEAR(eater.y(), 380, 2);
        EXPECT_FALSE(fruit->visible);
        EXPECT_TRUE(isStopped(game, "papuas_step_loop"));
    }
}

// The dog on the floor below goes for him as he lands, before he reaches his fruit: his steps end with him.
TEST(CharToFruit, ADogThatGetsHimOnHisWayEndsHisSteps) {
    TestGame game({.level = GROUND + R"(<aNotThrough x="300" y="262" scaleX="0.3" scaleY="0.6"/>
                                         <blackman5 x="300" y="212" id="1"/> <fruit x="340" y="40" id="1" myDensity="1"/>
                                         <angry_dog x="520" y="385" scaleX="-1"/>)",
                   .clips = clips(),
                   .silentSounds = SILENT});
    const auto& eater = game.get<CharacterOther>("blackman5");
    game.wait(8);
    EXPECT_EQ(eater.state(), "killed");
    EXPECT_EQ(played(game, "papuas_fall"), 1) << "he jumped down";
    // The dog may get him before his first step, so a loop that never began is as good as one that
    // was stopped; only a loop still running fails.
    EXPECT_TRUE(played(game, "papuas_step_loop") == 0 || isStopped(game, "papuas_step_loop"));
}

TEST(EatingPlant, BitesEveryFiveSecondsWhileItStandsOrHasNoState) {
    TestGame game({.level = GROUND + R"(<eating_plant x="150" y="380"/> <eating_plant x="450" y="380"/>
                                         <plant_eat_stone x="300" y="380"/>)",
                   .clips = clips(),
                   .silentSounds = SILENT});
    auto& idle = game.get<EatingPlant>("eating_plant[left]");
    auto& standing = game.get<EatingPlant>("eating_plant[right]");
    game.wait(1);
    standing.setState("stand");  // it bites 5 s from now
    // The clock is now at 5.7 s. The plant without a state bit at 5 s, and the one set to stand at
    // 1 s is due at 6 s, so just one bite has been heard.
    game.wait(4.7);
    EXPECT_TRUE(idle.innerMc()->isPlaying()) << "without a state it is never stopped";
    EXPECT_FALSE(standing.innerMc()->isPlaying());
    EXPECT_EQ(played(game, "plant_bites"), 1);
    // At 6.6 s the standing plant has bitten too, which makes two.
    game.wait(0.9);
    EXPECT_EQ(played(game, "plant_bites"), 2);
    EXPECT_EQ(played(game, "plant_bites1"), 2) << "the stone eater bites twice";
    // At 7.6 s the standing plant's bite is over and its inner clip rests on frame 1 again.
    game.wait(1);
    EXPECT_FALSE(standing.innerMc()->isPlaying());
    EXPECT_EQ(standing.innerMc()->currentFrame(), 1);

    // The next bites would fall at about 10 s and 11 s, well inside the ten seconds waited here.
    // The unchanged count shows that both states, catch and killed, end the biting.
    idle.setState("catch");
    standing.setState("killed");
    game.wait(10);
    EXPECT_EQ(played(game, "plant_bites"), 2);
}

TEST(Pirat2, StopsSnoringAndTurnsToTheHeroHeCatches) {
    for (const int heroX : {200, 400}) {
        TestGame game(
            {.level = GROUND + R"(<pirat2 x="300" y="380"/> <kibboMini y="387" x=")" + std::to_string(heroX) + "\"/>",
             .clips = clips(),
             .silentSounds = SILENT});
        // The hero comes from 200 or from 400 and is sent to the very spot where the sleeper lies,
        // so the two runs differ only in the side of the approach.
        game.play("until idle \n click 300 390 \n until lost");
        EXPECT_EQ(game.get<CharacterOther>("pirat2").state(), "catch");
        EXPECT_TRUE(isStopped(game, "snore_loop"));
        // Only the picture inside him is mirrored: -1 for a hero from the left, 1 for one from the
        // right.
        EXPECT_EQ(game.get<CharacterOther>("pirat2").myMC->scaleX(), heroX < 300 ? -1 : 1) << heroX;
    }
}

TEST(AngryDog, KillsWhoeverComesNearOnItsFloorButLeapsOnlyAtTheFirst) {
    struct Case {
        std::string prey;
        std::size_t count;
        std::size_t killed;
    };
    // With dist 280 the dog at 400 reaches down to, but not including, 120: prey at 121 is 279 px
    // away and dies, prey at 120 lives. The third is only 250 px away but stands on a raised
    // block, off the dog's floor. In the last case both die, one on either side.
    for (const Case& c : {Case{R"(<pirat1 x="121" y="378"/>)", 1, 1},
                          {R"(<pirat1 x="120" y="378"/>)", 1, 0},
                          {R"(<aNotThrough x="150" y="403" scaleY="0.3"/> <pirat1 x="150" y="366"/>)", 1, 0},
                          {R"(<pirat1 x="250" y="378"/> <pirat1 x="520" y="378"/>)", 2, 2}}) {
        SCOPED_TRACE(c.prey);
        TestGame game({.level = GROUND + c.prey + R"(<angry_dog x="400" y="385" dist="280"/>)",
                       .clips = clips(),
                       .silentSounds = SILENT});
        game.wait(2);
        EXPECT_EQ(game.find("pirat1").size(), c.count - c.killed) << "the dead have left play";
        // Either of the two dog sounds may be the one played, so they are added up. The sum is 1
        // even when two are killed, since there is only one leap.
        EXPECT_EQ(played(game, "dog1_sound") + played(game, "dog2_sound"), c.killed > 0);
    }
}

TEST(AngryDog, NeverAttacksAHeroAndWithoutCollisionLetsHimThrough) {
    for (const bool collides : {true, false}) {
        TestGame game({.level = GROUND + R"(<angry_dog x="300" y="385" collideChars=")" +
                                std::to_string(int(collides)) + R"("/> <kibboMini x="200" y="387"/>)",
                       .clips = clips(),
                       .silentSounds = SILENT});
        game.play("until idle \n click 450 390 \n wait 4");
        EXPECT_FALSE(game.holds("lost"));
        // The dog at 300 bars the way to 450. Passing 430 is therefore expected only with
        // collideChars 0.
        EXPECT_EQ(game.get("kibboMini").x() > 430, !collides);
    }
}

TEST(AngryDog, JumpsUpOntoItsPlateOnceFromRightBelowAndThudsAsItLands) {
    for (const bool jumps : {true, false}) {
        TestGame game({.level = GROUND + R"(<t4_plate x="300" y="350" id="1"/>
                                             <angry_dog x="300" y="300" id="1" jump1Up=")" +
                                std::to_string(int(jumps)) + "\"/>",
                       .clips = clips(),
                       .silentSounds = SILENT});
        game.wait(1);
        // The dog starts above the plate that has its id, so it has to be moved under it before it
        // can jump up.
        game.get<AngryDog>("angry_dog").setPos(Point{300, 385});  // below it
        game.wait(3);
        EXPECT_EQ(game.get("angry_dog").y() < 350, jumps);
        // One thud is heard even from the dog that may not jump, so the jump shows as the second.
        EXPECT_EQ(played(game, "kibb_fall1"), jumps ? 2 : 1);
    }
}

}  // namespace
}  // namespace kibbo
