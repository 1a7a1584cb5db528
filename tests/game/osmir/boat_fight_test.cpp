/*
 * Plays the sea fight of entry 10 and checks its rules: who can be hit and when, what a hit costs,
 * what the aim shows, and how the fight is won or lost. Scripted clicks throw real stones where
 * aim and timing matter; elsewhere a stone is put right on its target, and the minigame judges it
 * like any other. Since an undefended boat is soon lost, the longer tests keep clicking at the
 * stones thrown at it. Results are read from labels, frames, sounds and the hit counter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/minigames/cocos.h"
#include "game/worlds/osmir/boat_fight/mini_gam_boat_osmir.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

constexpr int BOAT_FIGHT = 10;

/// Puts a stone of the heroes at a point for one tick, which spares a test the aiming.
void strike(support::TestGame& game, Point at) {
    // The stone has no speed and is reported by hand, once, at its place in the window. It is
    // removed straight away, so that no later frame can report it a second time.
    auto& fight = game.get<MiniGamBoatOsmir>("minigameBoatOsmir");
    const Ref<Cocos> stone = Base::addChildExt(&fight, make<Cocos>("el_j10_vividItone", 0, 0, fight), at.x, at.y);
    fight.checkHitBullet(*stone, stone->localToGlobal());
    stone->removeMe();
}

constexpr Point BOAT_NINJA{556, 440};

int hits(support::TestGame& game) {
    return game.get<MiniGamBoatOsmir>("minigameBoatOsmir").ninjaBoatAnim->kHits;
}

TEST(BoatFight, AStoneThatGetsThroughSinksTheBoatAndTheFightStartsAfresh) {
    support::TestGame game({.entry = BOAT_FIGHT});
    // One hit is scored first; only then does the 0 at the end show that the fight began anew.
    strike(game, BOAT_NINJA);
    game.play("until lost within 6 \n expect el_j10_vividi.label = killed \n click 400 300");
    // The click made while the fight was lost threw nothing.
    EXPECT_EQ(game.sounds().count("arrow_start"), 0);
    game.play("until el_j10_vividi.label = stand within 5 \n expect el_j10_ninja_stone gone");
    EXPECT_EQ(hits(game), 0);
}

TEST(BoatFight, ARockNinjaWhoIsLeftAloneLeapsAboard) {
    support::TestGame game({.entry = BOAT_FIGHT});
    // Stones are fended off whenever one is ready to be hit, so the fight can only be lost to the
    // ninja on the rock.
    game.play(R"(while not lost within 20
                   if el_j10_ninja_stone.in_mc.label = stand
                     click 300 470
                   end
                 end
                 expect el_j10_vividi.label = killed2)");
}

TEST(BoatFight, ARockNinjaWhoIsHitFallsIntoTheSea) {
    support::TestGame game({.entry = BOAT_FIGHT});
    game.play("until el_j10_ninja_rock exists and el_j10_ninja_rock.x < 600");
    // The point is 40 px above the ninja's own origin, taken in his coordinates and then turned
    // into the window's.
    strike(game, game.get("el_j10_ninja_rock").localToGlobal({0, -40}));
    game.play("until el_j10_ninja_rock.in_mc.label = killed within 2");
    EXPECT_EQ(game.sounds().count("ninja_water_j"), 1);
}

TEST(BoatFight, ARockNinjaAboutToLeapIsFlaggedAndTappedByAFingerUntilOneHasBeenKnockedOff) {
    support::TestGame game({.entry = BOAT_FIGHT});
    // Frame 1 is no warning, 2 the warning given until a ninja has been knocked off, and 3 the one
    // given after that.
    const auto warningOf = [](engine::DisplayObject* ninja) {
        return ninja->asClip()->clip("leap_mc")->currentFrame();
    };
    // Keeps the boat afloat by clicking at each stone that is ready to be hit, until the condition
    // holds or 20 seconds are over.
    const auto fendOffStonesUntil = [&game](const std::string& condition) {
        game.play("while not " + condition + R"( within 20
                     if el_j10_ninja_stone.in_mc.label = stand
                       click 300 440
                     end
                   end)");
    };
    for (engine::DisplayObject* ninja : game.find("el_j10_ninja_rock")) EXPECT_EQ(warningOf(ninja), 1);

    fendOffStonesUntil("any el_j10_ninja_rock.leap_mc.frame = 2");
    for (engine::DisplayObject* ninja : game.find("el_j10_ninja_rock")) {
        // Only the ninja who is about to leap is struck; the others are passed over.
        if (warningOf(ninja) != 2) continue;
        EXPECT_LT(ninja->localToGlobal().x, 360);
        EXPECT_GT(ninja->localToGlobal().x, 300);  // two seconds ahead of the leap
        strike(game, ninja->localToGlobal({0, -40}));
        game.frames(1);
        EXPECT_EQ(warningOf(ninja), 1);
    }
    fendOffStonesUntil("any el_j10_ninja_rock.leap_mc.frame = 3");
    // Once frame 3 has appeared, no ninja may still show the first kind of warning.
    EXPECT_FALSE(game.holds("any el_j10_ninja_rock.leap_mc.frame = 2"));
}

TEST(BoatFight, OneFingerAtATimeTapsWhatToHitFirst) {
    support::TestGame game({.entry = BOAT_FIGHT});
    bool sawOnStone = false, sawOnRockNinja = false, sawOnPin = false;
    // Runs for at most 480 frames, and ends sooner when each of the three has been seen or the
    // fight is lost.
    for (int frame = 0; frame < 24 * 20 && !(sawOnStone && sawOnRockNinja && sawOnPin) && !game.holds("lost");
         ++frame) {
        const bool onStone = game.holds("any el_j10_ninja_stone.in_mc.label = stand");
        const bool onRockNinja = game.holds("any el_j10_ninja_rock.leap_mc.frame = 2");
        const bool onPin = game.holds("pin_tip_mc visible");
        // The flags add up as 0 or 1 each, so two at once make 2 and fail; the message prints
        // which they were.
        EXPECT_LE(onStone + onRockNinja + onPin, 1) << "at frame " << frame << ": " << onStone << onRockNinja << onPin;
        sawOnStone |= onStone;
        sawOnRockNinja |= onRockNinja;
        sawOnPin |= onPin;
        // A stone left alone would end the fight before the other two have had their turn.
        if (onStone) {
            game.play("click 300 440");
        } else {
            game.frames(1);
        }
    }
    // Without this, a fight that showed no finger at all would pass.
    EXPECT_TRUE(sawOnStone && sawOnRockNinja && sawOnPin);
}

bool pinIsTapped(support::TestGame& game) {
    return game.get("pin_tip_mc").visible;
}

TEST(BoatFight, TheFingerOnThePinRestsWhileAHitKeepsTheBoatNinjaDizzyAndFromThrowing) {
    support::TestGame game({.entry = BOAT_FIGHT});
    game.frames(1);
    EXPECT_TRUE(pinIsTapped(game));
    strike(game, BOAT_NINJA);
    game.frames(1);
    EXPECT_TRUE(game.holds("el_j10_ninja.in_mc.label = boom"));
    EXPECT_FALSE(pinIsTapped(game));
    // He comes round only when he could throw again, and then the finger is back on him.
    game.play("until el_j10_ninja.in_mc.label = stand within 2");
    // He threw nothing while he was dizzy.
    EXPECT_EQ(game.sounds().count("spittle_sound_quick"), 0);
    game.frames(1);
    EXPECT_TRUE(pinIsTapped(game));
    EXPECT_EQ(hits(game), 1);
}

/// Whether the pointers (`web_mc`) and the fingers (`phone_mc`) in a picture are shown, each kind in order.
void collectControls(const engine::DisplayObject& picture, std::vector<bool>& pointers, std::vector<bool>& fingers) {
    // Goes through the picture depth first; what is not a container has no children and ends the
    // descent. Only a control's own flag is read, so one inside a hidden parent can still count as
    // shown.
    const engine::Container* container = picture.asContainer();
    if (!container) return;
    for (const engine::DisplayObject* child : container->children()) {
        if (child->name == "web_mc") pointers.push_back(child->visible);
        if (child->name == "phone_mc") fingers.push_back(child->visible);
        collectControls(*child, pointers, fingers);
    }
}

TEST(BoatFight, WhatToHitIsTappedByAFingerOnAPhoneAndClickedByAPointerOnTheWeb) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "web");
        support::TestGame game({.phone = phone, .entry = BOAT_FIGHT});
        game.play("until el_j10_ninja_stone exists within 6 \n wait 0.1");
        for (const std::string name : {"el_j10_ninja_stone", "pin_tip_mc"}) {
            std::vector<bool> pointers, fingers;
            collectControls(game.get(name), pointers, fingers);
            // Comparing whole lists also demands that there is exactly one control of each kind:
            // none, or two, would fail.
            EXPECT_EQ(pointers, std::vector<bool>{!phone}) << name;
            EXPECT_EQ(fingers, std::vector<bool>{phone}) << name;
        }
    }
}

TEST(BoatFight, TheDotsOfTheAimShowTheWayThatTheStoneThenTakes) {
    support::TestGame game({.entry = BOAT_FIGHT});
    game.play("move 420 200 \n wait 0.1");
    // The dots are noted before the click, since afterwards they may change with the aim. Hidden
    // ones are left out.
    std::vector<Point> dots;
    for (engine::DisplayObject* dot : game.find("el_j10_aim_dot")) {
        if (dot->visible) dots.push_back(dot->localToGlobal());
    }
    ASSERT_GE(dots.size(), 8u);

    game.play("click 420 200");
    std::vector<Point> flight;
    // Notes the stone's place frame by frame until it is gone, for 40 frames at most.
    for (int frame = 0; frame < 40 && !game.find("el_j10_vividItone").empty(); ++frame) {
        flight.push_back(game.get("el_j10_vividItone").localToGlobal());
        game.frames(1);
    }
    // Up to where it ended, in the sea or on whatever it hit.
    int compared = 0;
    for (const Point dot : dots) {
        if (dot.x < flight.front().x) continue;  // passed before the click was over
        // The dots run from left to right, so the first one beyond the stone's last place ends the
        // comparison.
        if (dot.x > flight.back().x) break;
        double nearest = 1e9;
        for (const Point at : flight) nearest = std::min(nearest, std::hypot(at.x - dot.x, at.y - dot.y));
        // The stone is seen once a frame and may jump past a dot, hence the 12 px of leeway.
        EXPECT_LT(nearest, 12) << "the dot at " << dot.x << ' ' << dot.y;
        ++compared;
    }
    // Dots are skipped at either end, so a very short flight could otherwise pass with nothing
    // compared.
    EXPECT_GE(compared, 6);
}

TEST(BoatFight, TheAimLooksAheadUntilThePointerComesIntoTheWindow) {
    support::TestGame game({.entry = BOAT_FIGHT});
    game.play("wait 1");
    // No pointer has moved yet, so the arrow still lies level.
    EXPECT_EQ(game.get("mc_throw_arrow").rotation(), 0);
    game.play("move 300 150 \n wait 0.2");
    EXPECT_NE(game.get("mc_throw_arrow").rotation(), 0);
}

TEST(BoatFight, TheAimFillsUpAgainBeforeItCanThrowOnceMore) {
    support::TestGame game({.entry = BOAT_FIGHT});
    // The second click comes 0.1 seconds after the first, while the aim is filling up, and the
    // count of throws stays at 1.
    game.play("click 400 250 \n expect mc_throw_arrow.frame = 2 \n wait 0.1 \n click 400 250");
    EXPECT_EQ(game.sounds().count("arrow_start"), 1);
    game.wait(0.5);  // a click in the gap is dropped, not kept to be thrown later
    EXPECT_EQ(game.sounds().count("arrow_start"), 1);
    // With the 0.6 seconds already gone, the aim has to be full about a second after the throw.
    game.play("until mc_throw_arrow.frame = 1 within 0.4 \n click 400 250 \n expect mc_throw_arrow.frame = 2");
    EXPECT_EQ(game.sounds().count("arrow_start"), 2);
}

TEST(BoatFight, AHitSparesTheBoatNinjaForAWhileAndALateOneMakesHimDropHisStone) {
    support::TestGame game({.entry = BOAT_FIGHT});
    strike(game, BOAT_NINJA);
    // After 1.4 seconds he is still spared: the second stone leaves the count at 1.
    game.wait(1.4);
    strike(game, BOAT_NINJA);
    EXPECT_EQ(hits(game), 1);
    EXPECT_TRUE(game.holds("el_j10_ninja.hits_mc.frame = 2"));  // a lantern for each hit that counts

    game.play("until el_j10_ninja.in_mc.label = throw_stone");
    // Twelve frames into the throw the stone is still his to drop. It is found at x 550, beside
    // him, and ends in the water.
    game.frames(12);
    strike(game, BOAT_NINJA);
    EXPECT_EQ(hits(game), 2);
    EXPECT_TRUE(game.holds("el_j10_ninja.hits_mc.frame = 3"));
    EXPECT_EQ(game.get("el_j10_ninja_stone").x(), 550);
    game.wait(1.5);
    EXPECT_EQ(game.sounds().count("stone_water_j"), 1);
}

TEST(BoatFight, AThrowThatOutlastsTheWinStillEndsWithTheAimBackAndTheHeroesStanding) {
    support::TestGame game({.entry = BOAT_FIGHT});
    // One hit short of winning, so that the single strike below decides the fight while the heroes
    // are still in their throw.
    game.get<MiniGamBoatOsmir>("minigameBoatOsmir").ninjaBoatAnim->kHits = MiniGamBoatOsmir::HITS_TO_WIN - 1;
    game.play("click 300 200 \n expect el_j10_vividi.label = shoot");
    strike(game, BOAT_NINJA);
    // The aim is hidden at the moment of the win and has to come back once the heroes stand again.
    game.play(R"(until won within 0.1
                 expect mc_throw_arrow hidden
                 until el_j10_vividi.label = stand within 1
                 expect mc_throw_arrow visible and el_j10_ninja.hits_mc.frame = 8)");
}

TEST(BoatFight, OnAPhoneTheReleaseThrowsAndAlwaysToTheRight) {
    support::TestGame game({.phone = true, .entry = BOAT_FIGHT});
    // The press is far to the left and low, yet the stone flies up and to the right, and only on
    // release. The tap that follows 0.2 seconds later comes before the aim is full and adds no
    // second stone.
    game.play(R"(press 60 470
                 wait 0.2
                 expect el_j10_vividItone gone
                 release
                 wait 0.2
                 expect el_j10_vividItone.x > 170 and el_j10_vividItone.y < 420
                 tap 400 300
                 expect el_j10_vividItone.count = 1)");
}

}  // namespace
}  // namespace kibbo
