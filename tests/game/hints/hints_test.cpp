/*
 * Checks when hints appear, which others they push aside, and how they differ between the web and
 * the phone. Each test puts hints around Big with withHero(), then brings them up by calling
 * show(), by sending hero events through announce(), by real pointer orders, or by letting time
 * pass. What is seen is read from a hint's inner clip myMC by isShown(), or from alpha, frame and
 * depth where visibility does not tell enough. The game must exist before announce() is called,
 * because the event goes out through WorkZone::iAm.
 */
#include <gtest/gtest.h>

#include "game/characters/heroes/character_hero.h"
#include "game/hints/thought.h"
#include "game/hints/window_help.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/exits/exit.h"
#include "game/mechanisms/switches/pult.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

/// Big on a floor, among the given hints.
std::string withHero(const std::string& hints) {
    return R"(<aNotThrough x="325" y="500" scaleX="9"/> <kibboBig x="100" y="429"/>)" + hints;
}

bool isShown(TestGame& game, const std::string& path) {
    // Asks the inner clip, not the hint itself, and says nothing of alpha: a hint that is still
    // fully transparent can count as shown.
    return game.get<Tip>(path).myMC->visible;
}

void announce(EventType<TextEvent> type, std::string_view hero) {
    WorkZone::iAm->dispatchEvent(type, TextEvent(std::string(hero)));
}

TEST(Tip, GivesWayOnlyToOtherGroups) {
    TestGame game({.level = withHero(R"(<tip id="1"/> <tip_go id="1"/> <tip id="2"/> <tip_jump id="2" disap="0"/>
                                        <light_tip/> <circle_tip vis="0"/> <thought id="3"/>)")});
    // With false as the second argument a hint appears without sending the others away, so tip#2
    // stays. The plain show(true) below is the one that clears.
    game.get<Tip>("tip#1").show(true, false);
    EXPECT_TRUE(isShown(game, "tip#2"));

    game.get<Tip>("tip#1").show(true);
    // tip_go stays because it shares id 1, tip_jump because of disap="0", although its id is 2,
    // and the thought stays although its id differs.
    for (const char* kept : {"tip#1", "tip_go", "tip_jump", "thought"}) EXPECT_TRUE(isShown(game, kept)) << kept;
    for (const char* gone : {"tip#2", "light_tip"}) EXPECT_FALSE(isShown(game, gone)) << gone;

    // Hints without an id are no group.
    game.get<Tip>("light_tip").show(true, false);
    game.get<Tip>("circle_tip2").show(true);
    EXPECT_TRUE(isShown(game, "circle_tip2"));
    EXPECT_FALSE(isShown(game, "light_tip"));
}

TEST(Tip, HeroesAndSwitchesHaveOneSayButItemsAndExitsMany) {
    TestGame game({.level = withHero(R"(<tip id="1" vis="0" disap="0" charSel="kibboBig"/>
                                        <tip id="2" vis="0" disap="0" charSel="kibboBig" specAct="1"/>
                                        <tip id="3" disap="0" charSel="kibboBig" specAct="5"/>
                                        <exit x="600" y="100" id="1"/>)")});
    announce(CharacterHero::ONE_SELECTED, "kibboMini");
    // The event names Mini while the tip's charSel is Big, so it is passed over. The click that
    // follows sends Big's own selection.
    EXPECT_FALSE(isShown(game, "tip#1"));
    game.play("until idle \n click kibboBig");
    EXPECT_TRUE(isShown(game, "tip#1"));
    EXPECT_FALSE(isShown(game, "tip#2"));
    announce(CharacterHero::SPECIAL_ACTION, "kibboBig");
    EXPECT_TRUE(isShown(game, "tip#2"));
    EXPECT_TRUE(isShown(game, "tip#3"));

    Tip& first = game.get<Tip>("tip#1");
    first.show(false);
    // tip#1 has already had its showing. Once closed, it is brought back neither by the switch nor
    // by the hero's next event.
    first.contactMySwitch(true, nullptr);
    announce(CharacterHero::CLIMB, "kibboBig");
    EXPECT_FALSE(isShown(game, "tip#1"));
    EXPECT_FALSE(isShown(game, "tip#3"));

    // The exit and tip#1 share id 1, and this brings the hint back although its showing by the
    // hero is spent.
    game.get("exit").dispatchEvent(Exit::VISIBLE);
    EXPECT_TRUE(isShown(game, "tip#1"));
    first.show(false);
    // The inventory event is sent without any data, so the thing taken has to be in lastTookMc
    // before the dispatch. tip#3 has another id and stays hidden.
    WorkZone::iAm->lastTookMc = &game.get<PhysicsMovie>("exit");
    WorkZone::iAm->dispatchEvent(WorkZone::EVENT_INVENTORY);
    EXPECT_TRUE(isShown(game, "tip#1"));
    EXPECT_FALSE(isShown(game, "tip#3"));
}

TEST(Tip, EachLayoutHasItsOwnHintsAndControls) {
    for (const bool phone : {false, true}) {
        // The throwing card's second frame is a level's own version of it, with controls of its own.
        TestGame game(
            {.phone = phone, .level = withHero(R"(<tip id="1" mob="0"/> <tip id="2" mob="2"/> <tip_go delay="2"/>
                                            <tip_throw_arrow arrow="1"/>)")});
        EXPECT_EQ(isShown(game, "tip#1"), !phone);
        EXPECT_EQ(isShown(game, "tip#2"), phone);

        const Tip& late = game.get<Tip>("tip_go");
        game.wait(1.5);
        EXPECT_FALSE(late.visible && late.alpha() > 0);
        // With a delay of 2 seconds nothing may be seen at 1.5. The phone's hint must be fully
        // there at 1.5 + 0.6 = 2.1 seconds, while the web's has until 4.1.
        game.wait(phone ? 0.6 : 2.6);
        EXPECT_TRUE(late.visible && late.alpha() == 1);
        EXPECT_EQ(game.get("tip_go.web_mc").visible, !phone);
        EXPECT_EQ(game.get("tip_go.phone_mc").visible, phone);
        // The frame is one more than the arrow attribute: arrow="1" gives frame 2.
        EXPECT_EQ(game.get<Tip>("tip_throw_arrow").myMC->currentFrame(), 2);
        EXPECT_EQ(game.get("tip_throw_arrow.web_mc").visible, !phone);
        EXPECT_EQ(game.get("tip_throw_arrow.phone_mc").visible, phone);
    }
}

TEST(Tip, ANearHintWaitsForAHero) {
    TestGame game({.level = withHero(R"(<tip x="450" y="400" dist="1"/>)")});
    game.play("until idle");
    // The near hint is judged by alpha. Big starts 350 px away from it, and the walk to 320 brings
    // him within 130.
    EXPECT_EQ(game.get<Tip>("tip").myMC->alpha(), 0);
    game.play("click 320 430 \n until idle");
    EXPECT_EQ(game.get<Tip>("tip").myMC->alpha(), 1);
}

TEST(Thought, ComesGoesAndHandsOverToItsHints) {
    for (const bool phone : {false, true}) {
        TestGame game({.phone = phone, .level = withHero(R"(<thought id="1" delay="1"/> <tip id="1" vis="0"/>)")});
        // On a phone the same element of the level is found under another name.
        const Thought& thought = game.get<Thought>(phone ? "m_thought" : "thought");
        // The bubble opens by growing, so a width of 0 means closed. With a delay of 1 second it
        // is closed at 0.7, open at 2.7 and closed again at 3.7, when the tip with the same id
        // takes over.
        const auto bubbleWidth = [&] { return thought.myMC->clip("in1")->clip("in2")->width(); };
        game.wait(0.7);
        EXPECT_EQ(bubbleWidth(), 0);
        game.wait(2);
        EXPECT_GT(bubbleWidth(), 100);
        EXPECT_TRUE(thought.myMC->visible);
        EXPECT_FALSE(isShown(game, "tip"));
        game.wait(1);
        EXPECT_EQ(bubbleWidth(), 0);
        EXPECT_TRUE(isShown(game, "tip"));
    }
}

TEST(Thought, AnEarlyMoveSkipsIt) {
    TestGame game({.level = withHero(R"(<thought id="1" delay="4"/> <tip id="1" vis="0"/>)")});
    game.play("until idle \n click 300 430");
    // The move brings the tip at once instead of after the thought. The wait then goes past the
    // thought's delay of 4 seconds, to show that it was dropped and not just put off.
    EXPECT_TRUE(isShown(game, "tip"));
    game.wait(4);
    EXPECT_FALSE(isShown(game, "thought"));
}

TEST(Thought, ALongCaptionStaysReadableInsideAMirroredBubble) {
    TestGame game({.level = withHero(R"(<thought x="300" y="200" scaleX="-1" scaleY="-1"
                                         text="That_lever_is_far_too_high__for_any_one_of_us_alone!"/>)")});
    game.wait(1);
    const auto& caption = game.get<TextField>("thought.x_txt");
    // In the attribute a single underscore stands for a space and a double one for a line break.
    EXPECT_EQ(caption.text(), "That lever is far too high\nfor any one of us alone!");

    const Point from = caption.localToGlobal();
    const Point to = caption.localToGlobal({caption.width(), caption.textHeight() + 2 * TextField::PADDING});
    // Both corners are taken to global coordinates. If the caption were mirrored with its bubble,
    // the far corner would land to the left of the near one or above it.
    EXPECT_TRUE(from.x < to.x && from.y < to.y);
    const DisplayObject* bubble = caption.parent()->childAt(0);
    // True tests the drawn shape of the bubble and not just its bounding box, so text that sticks
    // out at a rounded corner would fail.
    for (const Point corner : {from, to}) EXPECT_TRUE(bubble->hitTestPoint(corner, true));
}

TEST(EduFinger, TheThrowingFingerFollowsSlimAndTheThrow) {
    TestGame game({.phone = true, .level = withHero(R"(<vividIlim x="400" y="436"/> <edu_hold x="250" y="400"/>)")});
    const MovieClip& finger = *game.get<Tip>("edu_hold").myMC;
    game.wait(1.1);
    // The finger's x counts from the hint at 250, so Slim at 400 is at 150.
    EXPECT_NEAR(finger.x(), 150, 2);
    announce(CharacterHero::SPECIAL_ACTION_END, "vividIlim");
    game.wait(1.9);
    // The finger rests for about two seconds after the throw has ended: it still stands at 1.9 and
    // is back at "begin" by 2.1.
    EXPECT_FALSE(finger.isPlaying());
    game.wait(0.2);
    EXPECT_EQ(finger.currentLabel(), "begin");
    announce(CharacterHero::SPECIAL_ACTION, "kibboMini");
    EXPECT_EQ(finger.currentLabel(), "pull");
}

TEST(EduFinger, AVariantKeepsMovingAndShowsTheHandOfItsLayout) {
    for (const bool phone : {false, true}) {
        TestGame game(
            {.phone = phone,
             .level = withHero(R"(<edu_click id="1" colorVar="-1"/> <edu_click id="2" arrow="1" colorVar="-1"/>
                                            <tip id="3" vis="0"/>)")});
        const auto gesture = [&](const char* path) { return game.get<Tip>(path).myMC->clip("in_mc"); };
        EXPECT_EQ(game.get<Tip>("edu_click#2").myMC->currentFrame(), 2);
        EXPECT_EQ(game.get("edu_click#2.in_mc.web_mc").visible, !phone);
        EXPECT_EQ(game.get("edu_click#2.in_mc.phone_mc").visible, phone);
        for (const char* path : {"edu_click#1", "edu_click#2"}) {
            const int before = gesture(path)->currentFrame();
            game.wait(0.3);
            EXPECT_NE(gesture(path)->currentFrame(), before) << path;
        }
        game.get<Tip>("tip").show(true);
        EXPECT_FALSE(isShown(game, "edu_click#2"));
        // Hiding must also stop the gesture inside, which would otherwise play on unseen.
        EXPECT_FALSE(gesture("edu_click#2")->isPlaying());
    }
}

TEST(EduFinger, ComesForwardWithoutSinkingAnythingElse) {
    TestGame game({.phone = true, .level = withHero(R"(<edu_up vis="0"/> <tip vis="0"/> <light_tip/>)")});
    // A higher child index is drawn later and so lies on top.
    const auto depth = [&](const char* tag) { return WorkZone::iAm->objectsMc->childIndex(&game.get(tag)); };
    game.get<Tip>("edu_up").show(true, false);
    EXPECT_LT(depth("aNotThrough"), depth("kibboBig"));
    EXPECT_LT(depth("kibboBig"), depth("edu_up"));
    EXPECT_LT(depth("edu_up"), depth("light_tip"));
}

TEST(EduFinger, ComesForwardOverTheConsolePanelThatItTeaches) {
    for (const bool phone : {false, true}) {
        TestGame game({.phone = phone,
                       .level = withHero(R"(<pult x="300" y="440"/> <edu_click vis="0" arrow="2"/> <light_tip/>)")});
        const auto depth = [&](const DisplayObject* shown) { return WorkZone::iAm->objectsMc->childIndex(shown); };
        const DisplayObject* panel = game.get<Pult>("pult").panel();
        game.get<Tip>("edu_click").show(true, false);
        // The panel lies over every element, the later ones too, and keeps them under it.
        EXPECT_LT(depth(&game.get("light_tip")), depth(panel));
        // It is not enough for the finger to pass the elements of the level: it must also end up
        // above the panel, which is itself over light_tip.
        EXPECT_LT(depth(panel), depth(&game.get("edu_click")));
    }
}

TEST(WindowHelp, HoldsTheHeroesUntilItIsClosedAndNeverReturns) {
    for (const bool phone : {false, true}) {
        TestGame game({.phone = phone, .level = withHero(R"(<help1 x="325" y="270" subHelp="2"/>)")});
        EXPECT_TRUE(game.holds("anim2_mc visible and anim1_mc hidden and anim3_mc hidden and go_btn hidden"));
        game.play("wait 0.5 \n swipe 80 430 by 100 5 \n click 560 430 \n until go_btn visible");
        // The swipe and the click both land outside the panel's button, where an order would make
        // Big walk, and he must not have moved.
        EXPECT_NEAR(game.get("kibboBig").x(), 100, 2);
        EXPECT_EQ(game.sounds().count("click_sound"), 3);

        game.play("click go_btn \n wait 0.2");
        // Once closed by its button, the panel ignores even a direct show(true). The click after
        // it proves that Big takes orders again.
        game.get<Tip>("help1").show(true);
        EXPECT_FALSE(isShown(game, "help1"));
        game.play("click 300 430 \n until kibboBig.x > 280");
    }
}

TEST(WindowHelp, OnlyAPanelThatIsSeenHoldsThePointer) {
    const struct {
        int part;
        const char* attributes;
        bool opens;
    } cases[] = {{4, R"(vis="0")", false}, {1, R"(vis="0")", true}, {4, R"(mob="2")", false}};
    for (const auto& test : cases) {
        TestGame game({.part = test.part,
                       .develop = true,
                       .entry = test.part == 1 ? 88 : 2,
                       .level = withHero(std::string(R"(<help1 subHelp="1" )") + test.attributes + "/>")});
        EXPECT_EQ(isShown(game, "help1"), test.opens) << test.attributes;
        // The pointer may be held only while the panel is on view, so both are compared with the
        // same flag.
        EXPECT_EQ(WorkZone::iAm->mouseWindow, test.opens) << test.attributes;

        // This runs for the panels that never opened as well: closing one of those must not leave
        // the pointer held either.
        game.get<Tip>("help1").showInGame(false);
        game.wait(0.2);
        EXPECT_FALSE(WorkZone::iAm->mouseWindow);
    }
}

}  // namespace
}  // namespace kibbo
