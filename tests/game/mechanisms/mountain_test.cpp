/*
 * Checks the props of the mountain levels: a plant that bites, levers that drop a stone, an area
 * that ends the level, falling blocks and a chain that hits a pirate. Several of them act on other
 * elements of the level, so the tests place those partners, leave them out or give them another id
 * to see who is affected. Clips from clips() stand in for the art, and sounds are judged by the
 * recorded voices, either all that were started or those not yet stopped. Level shakes are read
 * frame by frame from the place of WorkZone::iAm.
 */
#include <gtest/gtest.h>

#include "game/characters/character_other.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/lifts/physics_lift.h"
#include "game/mechanisms/switches/night1_switcher.h"
#include "support/clip_defs.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

const std::string GROUND = R"(<aNotThrough x="325" y="450" scaleX="9"/>)";

/// Stand-ins for the art of these props.
std::map<std::string, std::shared_ptr<const engine::ClipDef>> clips() {
    using namespace support;
    const auto lever = frames(2, {box(40, 40)}, {{"off", 1}, {"on", 2}});
    // The bird flies in, and sits from frame 40 until it is sent off again.
    engine::ClipDef flight{.frameCount = 80, .layers = {square(10)}, .stops = {40, 80}};
    // A key is "el_" followed by the tag used in the level text. The bird's flight is nested under
    // the name in_mc, through which a test below reads its current frame.
    return {
        {"el_stone_plant_n1", frames(2, {box(60, 60)}, {{"off", 1}, {"on", 2}})},
        {"el_angry_dog", character(15, {{"stand"}, {"jump_char1"}, {"jump_char2"}})},
        {"el_n5_rope_stone", lever},
        {"el_t6_rope_stone", lever},
        {"el_block_n5", frames(1, {box(60, 20)})},
        {"el_t7_area", frames(1, {area({}, 60, 100)})},
        {"el_rock_bird",
         frames(1, {{.name = "in_mc", .content = std::make_shared<const engine::ClipDef>(std::move(flight))}})},
        {"el_mountain_island", frames(1, {box(100, 40)})},
    };
}

// The tests count these clips as played although they are listed as silent, so a new clip that
// gets counted and has no real sound belongs here too.
const std::vector<std::string> SILENT{"monster_eat",     "rope_break", "hit_smal",  "bird_loop",
                                      "rock_fall_large", "dog1_sound", "dog2_sound"};

// This counts every start since the game began, whether or not the sound has been stopped since.
int played(const TestGame& game, std::string_view clip) {
    return game.sounds().count(std::string(clip));
}

/// The voices of the clip that are still playing.
int playing(const TestGame& game, std::string_view clip) {
    int count = 0;
    for (const engine::Voice& voice : game.sounds().voices) {
        // The whole condition is worth 0 or 1. Stopped voices stay in the list, so their ids have
        // to be looked up in the stopped set.
        count += voice.clip == clip && !game.sounds().stopped.contains(voice.id);
    }
    return count;
}

/// In how many of the next frames the level is out of its place.
int shakenFrames(TestGame& game, int frames) {
    int shaken = 0;
    for (int frame = 0; frame < frames; ++frame) {
        game.frames(1);
        // At rest the level lies at (0, 0). The level has to exist for all the frames asked for,
        // since iAm is null once it has ended.
        shaken += WorkZone::iAm->position() != Point{};
    }
    return shaken;
}

TEST(StonePlant, ThrowsBackHeroesAndKillsOthersUntilAPresserSetsItOff) {
    for (const bool withDog : {true, false}) {
        // The key keeps the hero from setting it off himself.
        TestGame game({.level = GROUND + R"(<stone_plant_n1 x="300" y="370" autoOn="1" onlyOn="1" sound="0"
                                                             opensWith="key"/>
                                             <pirat1 x="345" y="378"/> <pirat1 x="600" y="378"/>
                                             <kibboMini x="150" y="387"/> <aBlock x="300" y="370" scaleX="0.2"/>)" +
                                (withDog ? R"(<angry_dog x="620" y="385" dist="10"/>)" : ""),
                       .clips = clips(),
                       .silentSounds = SILENT});
        auto& plant = game.get<Night1Switcher>("stone_plant_n1");
        auto& touching = game.get<CharacterOther>("pirat1[left]");
        auto& later = game.get<CharacterOther>("pirat1[right]");
        // Mini's way from 150 to 450 leads over the plant at 300, so he can only stay below 300 if
        // it throws him back.
        game.play("until idle \n click kibboMini \n click 450 390 \n wait 2");
        EXPECT_FALSE(game.holds("lost"));
        EXPECT_LT(game.get("kibboMini").x(), 300) << "thrown back";
        EXPECT_TRUE(touching.killed);
        EXPECT_FALSE(plant.hasFired());

        WorkZone::iAm->inventory.insert("key");
        // The block has lain on the plant from the start but counts as a presser only from this
        // call on. With the key now in the inventory as well, the plant goes off within the
        // second.
        plant.addCheckWith(&game.get<PhysicsMovie>("aBlock"));
        game.wait(1);
        EXPECT_TRUE(plant.hasFired());
        EXPECT_FALSE(plant.aBody->isStatic()) << "it falls";
        EXPECT_EQ(played(game, "monster_eat"), 1);
        EXPECT_EQ(played(game, "hit_rock4_stereo"), 1);
        // Either of the two barks will do, but there must be one in all with a dog and none
        // without; withDog is compared as 1 or 0.
        EXPECT_EQ(played(game, "dog1_sound") + played(game, "dog2_sound"), withDog);
        EXPECT_TRUE(game.holds("angry_dog gone"));

        // The second pirate is put exactly where the first was killed, so only the plant's having
        // fired can save him.
        later.setPos(Point{345, 378});
        game.wait(1);
        EXPECT_FALSE(later.killed) << "harmless once it has fired";
    }
}

TEST(RopeStone, DropsItsStoneOnItsCharacterAtEveryTurnOn) {
    TestGame game({.level = GROUND + R"(<n5_rope_stone x="100" y="380" id="1" killChar="pirat1"/>
                                         <pirat1 x="300" y="378" id="1"/> <pirat1 x="400" y="378" id="2"/>
                                         <block_n5 x="550" y="390" dy="-60"/>)",
                   .clips = clips(),
                   .silentSounds = SILENT});
    auto& lever = game.get<PhysicsSwitcher>("n5_rope_stone");
    auto& victim = game.get<CharacterOther>("pirat1#1");
    auto& block = game.get<PhysicsLift>("block_n5");
    game.wait(0.5);
    for (int turn = 1; turn <= 2; ++turn) {
        lever.changeSwitcherState_();
        // The kill is checked before another frame runs, so it has to happen within the change of
        // state itself.
        EXPECT_TRUE(victim.killed);
        EXPECT_EQ(victim._frame, "killed_rope_stone");
        // Both pirates match killChar; the one with the lever's id is hit and the other is left
        // alone.
        EXPECT_FALSE(game.get<CharacterOther>("pirat1#2").killed);
        EXPECT_EQ(played(game, "rope_break"), turn);
        game.wait(0.2);
        // The block must start between 0.2 and 0.4 seconds after the turn, when the stone lands.
        EXPECT_FALSE(block.isSwitchedOn);
        game.wait(0.2);
        EXPECT_TRUE(block.isSwitchedOn);
        EXPECT_EQ(played(game, "hit_smal"), turn);
        // Switching the block off by hand lets the second round see it start anew; otherwise the
        // check at 0.2 seconds would fail.
        block.contactMySwitch(false, nullptr);
        lever.changeSwitcherState_();  // off again: nothing
        EXPECT_EQ(played(game, "rope_break"), turn);
    }
}

TEST(RopeStone, OnTheCliffStartlesABirdForFourSecondsAndNeedsNoPartners) {
    TestGame game({.level = GROUND + R"(<t6_rope_stone x="100" y="380" killChar="pirat1"/>
                                         <n5_rope_stone x="300" y="380" killChar="pirat1"/>)",
                   .clips = clips(),
                   .silentSounds = SILENT});
    game.wait(0.5);
    game.get<PhysicsSwitcher>("t6_rope_stone").changeSwitcherState_();
    game.get<PhysicsSwitcher>("n5_rope_stone").changeSwitcherState_();
    game.wait(3.8);
    // Both levers were turned, yet one loop plays: the bird belongs to t6_rope_stone. It sounds at
    // 3.8 seconds and has ended by 4.2.
    EXPECT_EQ(playing(game, "bird_loop"), 1);
    game.wait(0.4);
    EXPECT_EQ(playing(game, "bird_loop"), 0);
    EXPECT_EQ(played(game, "rope_break"), 2);
}

TEST(BadArea, DropsTheIslandAndEndsTheLevelOnceWithAShakeThatLasts) {
    TestGame game({.level = GROUND + R"(<t7_area x="300" y="370" id="3"/> <rock_bird x="500" y="100" id="3"/>
                                         <mountain_island x="300" y="100" id="3"/> <kibboMini x="100" y="387"/>)",
                   .clips = clips(),
                   .silentSounds = SILENT});
    // The bird first has to fly in and reach its stop at frame 40; until then its loop would be
    // heard and the later count would mean nothing.
    game.wait(2);
    EXPECT_EQ(playing(game, "bird_loop"), 0) << "the bird has settled";
    EXPECT_EQ(game.get<PhysicsMovie>("t7_area").myMC->alpha(), 0) << "unseen";
    EXPECT_EQ(shakenFrames(game, 10), 0);

    game.play("click kibboMini \n click 300 390 \n until kibboMini.x > 270");
    // All 20 frames must be out of place, so a shake that passes through (0, 0) for a single frame
    // fails.
    EXPECT_EQ(shakenFrames(game, 20), 20) << "it must not flicker";
    EXPECT_EQ(played(game, "rock_fall_large"), 1);
    EXPECT_EQ(playing(game, "bird_loop"), 1) << "the bird flies off";
    EXPECT_FALSE(game.get<PhysicsMovie>("mountain_island").aBody->isStatic());
    EXPECT_GT(game.get("rock_bird.in_mc").asClip()->currentFrame(), 50) << "it has flown on from where it sat";
    EXPECT_NE(game.get<Character>("kibboMini")._frame, "victory");
    EXPECT_TRUE(game.holds("won"));
    // The 20 shaken frames and these 0.4 seconds stay within the 1.4 seconds; the next half second
    // goes past them.
    game.wait(0.4);
    EXPECT_TRUE(WorkZone::iAm) << "the next entry opens 1.4 s after the heroes came";
    game.wait(0.5);
    EXPECT_FALSE(WorkZone::iAm);
}

TEST(BadArea, WithoutItsIslandOrAFlyingBirdStillEndsTheLevel) {
    // Neither round has an island. The first has no bird either, and the second has one whose clip
    // lacks in_mc, so there is no flight to start and no loop to play.
    for (const std::string bird : {"", R"(<rock_bird x="500" y="100"/>)"}) {
        auto stillBird = clips();
        stillBird["el_rock_bird"] = support::frames(1, {support::square(10)});
        TestGame game({.level = GROUND + bird + R"(<t7_area x="300" y="370"/> <kibboMini x="300" y="387"/>)",
                       .clips = stillBird,
                       .silentSounds = SILENT});
        game.play("until won within 4");
        EXPECT_EQ(played(game, "rock_fall_large"), 1);
        EXPECT_EQ(played(game, "bird_loop"), 0);
    }
}

TEST(MountainBlock, ShakesTheScreenOnlyAsTheQuakeThatEndsWithItsLanding) {
    struct Case {
        std::string blocks;
        int shakenBefore;
    };
    // A lone block with id 2 never shakes the level. With a block of id 1 beside it the level
    // shakes from the first frame, while the delay still runs, and must be still after the
    // landing.
    for (const Case& c : {Case{R"(<stone_fall1 x="200" y="50" dy="250" delay="1" id="2"/>)", 0},
                          {R"(<stone_fall1 x="200" y="50" dy="250" delay="1" id="1"/>
                              <stone_fall1 x="450" y="50" dy="250" delay="1" id="2"/>)",
                           20}}) {
        SCOPED_TRACE(c.blocks);
        TestGame game({.level = GROUND + c.blocks});
        EXPECT_EQ(shakenFrames(game, 20), c.shakenBefore);
        game.wait(3);
        EXPECT_EQ(shakenFrames(game, 20), 0);
    }
}

TEST(ChainPirat, KnocksThePirateOutOnceThoughItStaysInsideHim) {
    // The chain starts at the very point of the pirate, so they touch from the beginning and the
    // contact does not end by itself. One wood_crash in two seconds shows that it acts once.
    TestGame game({.level = GROUND + R"(<box5 x="245" y="380" id="1"/> <pirat_chair x="245" y="331" heKills="0"/>
                                         <chain_pirat x="245" y="331" id="1"/>)"});
    game.wait(2);
    EXPECT_TRUE(game.holds("pirat_chair gone"));
    EXPECT_EQ(played(game, "wood_crash"), 1);
    // The box shares the chain's id and must have been set free by the blow.
    EXPECT_FALSE(game.get<PhysicsMovie>("box5").aBody->isStatic());
}

}  // namespace
}  // namespace kibbo
