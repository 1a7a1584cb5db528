/*
 * Puts beach props into small levels, lets game time pass or sends them signals, then reads their
 * state and the record of sounds. The frame counts, stops and hit areas handed out by clips() are
 * what the waits and positions below rest on, so a change there can break a test that looks
 * unrelated. Sound checks go through the game's list of voices: one helper counts a clip, another
 * finds its first voice, and a third looks that voice's id up among the stopped ones.
 */
#include <gtest/gtest.h>

#include "game/characters/character_other.h"
#include "game/characters/frog.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/hazards/anim_beach4.h"
#include "game/mechanisms/hazards/spider.h"
#include "game/mechanisms/hazards/tribe3.h"
#include "game/mechanisms/scenes/octopus.h"
#include "game/mechanisms/water/river.h"
#include "support/clip_defs.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

// The block reaches 50 above its y, so its top is at y 400; heroes placed at y 379 to 390 stand on
// it or drop a little way onto it.
const std::string GROUND = R"(<aNotThrough x="325" y="450" scaleX="9"/>)";

/// Stand-ins for the art of these props.
std::map<std::string, std::shared_ptr<const engine::ClipDef>> clips() {
    using namespace support;
    const auto move = timeline(12, {square(10)});
    // The worm's ways out of and back into the three holes, as in its class.
    engine::ClipDef worm{.frameCount = 210, .layers = {square(10)}, .stops = {46, 78, 127, 159, 206, 210}};
    // The five pieces and the outline are named because the scarecrow test reads their alpha by
    // these names.
    const auto scheme = frames(1, {area("hat", 10, 10), area("coat", 10, 10, 20), area("stick", 10, 10, 40),
                                   area("straw", 10, 10, 60), area("boots", 10, 10, 80), area("dotted_line", 100, 2)});
    // The stop on the last frame keeps the clip from running round to frame 1 by itself.
    engine::ClipDef bush{.frameCount = 200, .layers = {square(30)}, .stops = {200}};
    engine::ClipDef scene{.frameCount = 130, .layers = {square(30)}, .stops = {130}};
    return {
        {"el_frog", character(12, {{"stand"}, {"fly_", 20}})},
        {"el_small_spider", frames(2, {box(30, 30), nested("in_mc", move, 2, 2)})},
        {"el_beach4_action",
         frames(1, {area("hit1", 40, 20, -150),
                    area("hit2", 40, 20),
                    area("hit3", 40, 20, 150),
                    {.name = "worm_mc", .content = std::make_shared<const engine::ClipDef>(std::move(worm))},
                    area("fruit_mc", 20, 20, 0, -60)})},
        {"el_eating_plant", character(20, {{"stand"}, {"apple", 10}, {"killed", 10}})},
        {"el_t3_tribe", frames(2, {box(60, 80)})},
        {"el_chuchelo_shema", scheme},
        {"el_water_n", frames(1, {area({}, 40, 40)})},
        {"el_river", frames(2, {box(200, 20), area("hit_mc", 80, 80, 0, -40)})},
        {"el_octopus", timeline(60, {square(40)})},
        {"el_beach3_action", frames(2, {nested({}, std::make_shared<const engine::ClipDef>(std::move(scene)), 2, 2)})},
        {"el_stranger_e", frames(1, {{.content = std::make_shared<const engine::ClipDef>(std::move(bush))}})},
    };
}

// Given to the games below as silentSounds. Such a clip still gets its voice in the record: the
// tests count hit_wood1 and bush_sound, which are both listed here.
const std::vector<std::string> SILENT{
    "hit_wood1",   "mosquito",  "papuas_fall", "caterpillar_tongue1", "worm_sound", "caterpillar_tongue2",
    "monster_eat", "fire_loop", "screams",     "stream_loop",         "hit_wood",   "hit_smal",
    "bird_loop",   "bush_sound"};

int played(const TestGame& game, std::string_view clip) {
    return game.sounds().count(std::string(clip));
}

/// The first voice of the clip.
const engine::Voice& voiceOf(const TestGame& game, std::string_view clip) {
    // The result refers into the game's own list and is no copy, so callers read it at once,
    // before further sounds are added.
    for (const engine::Voice& voice : game.sounds().voices) {
        if (voice.clip == clip) return voice;
    }
    // Throwing makes a test fail with the clip's name. It also means that isPlaying fails for a
    // clip that has never started, where one might expect false.
    throw std::runtime_error("no voice of " + std::string(clip));
}

bool isPlaying(const TestGame& game, std::string_view clip) {
    // Judges the first voice alone. If a clip has started twice and its first voice has stopped,
    // this is false even while the second sounds.
    return !game.sounds().stopped.contains(voiceOf(game, clip).id);
}

TEST(Spider, ThrowsBackAHeroAndSetsItsFrogLeapingOncePerMove) {
    TestGame game({.level = GROUND + R"(<small_spider x="300" y="385" id="1"/> <frog x="500" y="200" id="1"/>
                                         <kibboMini x="150" y="387"/>)",
                   .clips = clips(),
                   .silentSounds = SILENT});
    auto& spider = game.get<Spider>("small_spider");
    auto& frog = game.get<Frog>("frog");
    // The click at x 400 sends him past the spider at 300, so his ending left of 300 further down
    // shows that he was thrown back.
    game.play("until idle \n click kibboMini \n click 400 390 \n until small_spider.frame = 2 within 4");
    EXPECT_TRUE(frog.isBusy());
    spider.setMoving(true);
    // The inner clip has 12 frames. As 8 s are over three rounds of 60 frames in the octopus test,
    // 12 take about half a second at most, which fits into this wait.
    game.wait(0.6);
    EXPECT_FALSE(spider.isMoving()) << "its move has played once";
    game.wait(2);
    EXPECT_FALSE(game.holds("lost"));
    EXPECT_LT(game.get("kibboMini").x(), 300);
    EXPECT_EQ(played(game, "hit_wood1"), 1);
}

TEST(Worm, HidesWhenItsHoleIsCoveredAndGivesUpWhenAllThreeAre) {
    TestGame game({.level = GROUND + R"(<beach4_action x="425" y="400" id="2"/> <eating_plant x="620" y="380" id="2"/>
                                         <kibboBig x="20" y="379"/> <vividIlim x="60" y="386"/> <kibboMini x="100" y="387"/>)",
                   .clips = clips(),
                   .silentSounds = SILENT});
    auto& worm = game.get<AnimBeach4>("beach4_action");
    const auto& plant = game.get<CharacterOther>("eating_plant");
    game.wait(1);
    // Searched by prefix because the call may be either of the two caterpillar_tongue clips.
    const auto first = std::find_if(game.sounds().voices.begin(), game.sounds().voices.end(),
                                    [](const engine::Voice& voice) { return voice.clip.starts_with("caterpillar"); });
    ASSERT_NE(first, game.sounds().voices.end());
    const engine::Voice& call = *first;
    EXPECT_GT(call.gains.right, call.gains.left) << "called from its place, right of the middle";

    // The hit areas lie at -150, 0 and 150 from the prop's x of 425, so holes 0, 1 and 2 are at x
    // 275, 425 and 575. For hole 2 the hero goes to 275 + 150 * 2 = 575.
    const int hole = worm.wormHole().value();
    game.get<Character>("kibboMini").setPos(Point{275 + 150.0 * hole, 387});
    game.frames(2);
    EXPECT_FALSE(worm.wormHole()) << "it has gone back in";
    // Together the two waits make 3.1 s: the first ends just short of the 3 s pause, the second
    // just past it. The hero still stands on the old hole, so the worm has to choose another.
    game.wait(2.9);
    EXPECT_FALSE(worm.wormHole()) << "the next show is a whole 3 s away";
    game.wait(0.2);
    ASSERT_TRUE(worm.wormHole());
    EXPECT_NE(worm.wormHole(), hole);

    const char* heroes[] = {"kibboBig", "vividIlim", "kibboMini"};
    for (int covered = 0; covered < 3; ++covered) {
        game.get<Character>(heroes[covered]).setPos(Point{275 + 150.0 * covered, 380});
    }
    game.frames(2);
    EXPECT_TRUE(worm.hasEnded());
    EXPECT_FALSE(worm.visible);
    EXPECT_TRUE(plant.killed);
    // Heroes stay on the holes during this wait, so a sound that was repeated for as long as they
    // stand there would push the counts past 1.
    game.wait(2);
    EXPECT_EQ(played(game, "worm_sound"), 1);
    EXPECT_EQ(played(game, "monster_eat"), 1);
}

TEST(Tribe, BarsTheWayUntilTheFifthItemMakesTheScarecrow) {
    TestGame game({.level = GROUND + R"(<t3_tribe x="560" y="360" id="1"/> <chuchelo_shema x="100" y="100" id="1"/>)",
                   .clips = clips(),
                   .silentSounds = SILENT});
    auto& tribe = game.get<Tribe3>("t3_tribe");
    EXPECT_GT(voiceOf(game, "fire_loop").gains.right, voiceOf(game, "fire_loop").gains.left) << "their fire is right";
    EXPECT_EQ(game.get("chuchelo_shema.hat").alpha(), 0);
    EXPECT_EQ(game.get("chuchelo_shema.dotted_line").alpha(), 1);

    // The scarecrow itself is announced among the items but is no part of it: five calls leave the
    // count at 4. Boots then make it 5, and the rope adds nothing.
    for (const char* item : {"hat", "coat", "stick", "scarecrow", "straw"}) WorkZone::iAm->showTookItem(item, nullptr);
    game.wait(2.1);
    EXPECT_EQ(game.get("chuchelo_shema.hat").alpha(), 1);
    EXPECT_EQ(tribe.items(), 4);
    WorkZone::iAm->showTookItem("boots", nullptr);
    WorkZone::iAm->showTookItem("rope", nullptr);
    EXPECT_EQ(tribe.items(), 5);
    EXPECT_TRUE(WorkZone::iAm->inventory.contains("scarecrow"));

    // Brackets the change, which comes about 2 s after the fifth item: still frame 1 at 1.9 s,
    // frame 2 at 2.1 s. The fire outlasts it and has stopped by 3.6 s.
    game.wait(1.9);
    EXPECT_EQ(tribe.myMC->currentFrame(), 1);
    game.wait(0.2);
    EXPECT_EQ(tribe.myMC->currentFrame(), 2);
    EXPECT_FALSE(game.get("chuchelo_shema").visible);
    EXPECT_TRUE(isPlaying(game, "fire_loop"));
    game.wait(1.5);
    EXPECT_FALSE(isPlaying(game, "fire_loop"));
    EXPECT_EQ(played(game, "screams"), 1);
}

TEST(Tribe, KillsAHeroWhoWalksIntoThemAsAnAngel) {
    TestGame game({.level = GROUND + R"(<t3_tribe x="400" y="360"/> <kibboMini x="200" y="387"/>)",
                   .clips = clips(),
                   .silentSounds = SILENT});
    game.play("until idle \n click kibboMini \n click 500 390 \n until lost \n expect kibboMini.label = angel");
}

TEST(River, IsDammedOnlyByAStoneThatFallsIntoItsGap) {
    // Both stones make their splash, so the sound alone does not tell the cases apart. The one at
    // x 300 falls at the river's own x; the one at 380 lands 80 to the side and must change
    // nothing.
    for (const bool intoTheGap : {true, false}) {
        TestGame game({.level = GROUND + R"(<river x="300" y="390" id="1"/> <aKillingWater x="100" y="350" id="1"/>
                                             <stone y="200" myDensity="1" x=")" +
                                std::string(intoTheGap ? "300" : "380") + R"("/> <water_n x="600" y="300"/>)",
                       .clips = clips(),
                       .silentSounds = SILENT});
        auto& river = game.get<River>("river");
        // Kept as a number before the stone lands, because the voice's gain is changed in place: a
        // dammed river is heard at half of it.
        const double loud = voiceOf(game, "stream_loop").gains.left;
        game.wait(3);
        EXPECT_EQ(played(game, "rock_fall_water"), 1);
        EXPECT_EQ(river.isAlive, !intoTheGap);
        EXPECT_EQ(river.myMC->currentFrame(), intoTheGap ? 2 : 1);
        EXPECT_EQ(game.holds("aKillingWater exists"), !intoTheGap);
        EXPECT_NEAR(voiceOf(game, "stream_loop").gains.left, intoTheGap ? loud / 2 : loud, 1e-6);
    }
}

TEST(WaterN, IsHeardWhereItRuns) {
    TestGame game({.level = R"(<water_n x="600" y="300"/>)", .clips = clips(), .silentSounds = SILENT});
    const engine::Voice& stream = voiceOf(game, "stream_loop");
    EXPECT_GT(stream.loops, 1);
    EXPECT_GT(stream.gains.right, stream.gains.left);
}

TEST(Octopus, RisesWithAQuakeAndStrikesTheRocksOnlyOnce) {
    TestGame game({.level = R"(<octopus x="300" y="300"/>)", .clips = clips(), .silentSounds = SILENT});
    game.wait(1);
    EXPECT_EQ(played(game, "hit_rock4_stereo"), 0);
    // Nothing strikes during the first second, as the octopus waits for this call. Afterwards the
    // clip goes round more than three times, yet the count must stay at the 2 of a single strike.
    game.get<Octopus>("octopus").begin();
    game.wait(8);  // over three rounds of its clip
    EXPECT_EQ(played(game, "hit_rock4_stereo"), 2);
    EXPECT_TRUE(isPlaying(game, "earthquake_sound"));
}

TEST(BeachScene, PlaysItsSoundsAndKeepsOneFlockOfBirds) {
    TestGame game({.level = R"(<beach3_action x="300" y="300"/>)", .clips = clips(), .silentSounds = SILENT});
    auto& scene = game.get<PhysicsMovie>("beach3_action");
    scene.contactMySwitch(true, nullptr);
    game.wait(1);
    // Sent while the birds of the first signal are still heard, so bird_loop must stay at 1
    // although the scene is set off again.
    scene.contactMySwitch(true, nullptr);
    EXPECT_EQ(played(game, "bird_loop"), 1);
    EXPECT_EQ(played(game, "hit_wood"), 2);
    EXPECT_EQ(played(game, "hit_smal"), 1);
    game.wait(4);
    // Looks at the first flock's voice, which has ended; the second voice counted below is the
    // closing call.
    EXPECT_FALSE(isPlaying(game, "bird_loop"));
    EXPECT_EQ(played(game, "bird_loop"), 2) << "and the last call of the birds";
}

TEST(Stranger, HidesOnceFromHeroesWhenItsFaceIsFullyOut) {
    TestGame game({.level = GROUND + R"(<stranger_e x="300" y="390"/> <kibboMini x="300" y="387"/>
                                         <vividIlim x="310" y="386"/>)",
                   .clips = clips(),
                   .silentSounds = SILENT});
    // The inner clip has no name in clips(), so it is reached by its index.
    const MovieClip& bush = *game.get<PhysicsMovie>("stranger_e").myMC->childAt(0)->asClip();
    game.wait(0.5);
    // Playing from frame 1 could not pass 125 in half a second, so the bush must have jumped ahead
    // to come out.
    EXPECT_GT(bush.currentFrame(), 125) << "coming out, which a touch does not stop";
    game.wait(1);
    EXPECT_LT(bush.currentFrame(), 40) << "hidden again at frame 140";
    EXPECT_EQ(played(game, "bush_sound"), 2);
    game.wait(5);
    EXPECT_EQ(played(game, "bush_sound"), 3) << "one pair of rustles for two heroes";
}

}  // namespace
}  // namespace kibbo
