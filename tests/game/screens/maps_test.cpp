/*
 * Tests the two forms of the level map: pages of buttons on the web and a strip of cards on a
 * phone. The web tests turn the shown page into a short string and compare it after clicks on the
 * arrows. The phone tests measure in cards how far the strip has moved after taps, drags and
 * swipes, through helpers that need the map to be the current screen. Between them, one test goes
 * through the entries of three parts and looks for their cards and pictures.
 */
#include "engine/display/text_field.h"
#include "game/app/levels_info.h"
#include "game/screens/btn_level.h"
#include "game/screens/level_strip.h"
#include "game/screens/screen_map_big.h"
#include "screens_fixture.h"

namespace kibbo {
namespace {

/// The shown page's buttons as the numbers on them, with "*" for the current one and "!" for a locked one.
std::string page(TestGame& game) {
    std::string text;
    for (DisplayObject* child : game.get("levels_mc").parent()->children()) {
        auto* button = dynamic_cast<BtnLevel*>(child);
        if (!button || !button->visible) continue;
        MovieClip* clip = button->childAt(0)->asClip();
        text += text.empty() ? "" : " ";
        // The number is the frame on which the number clip stands. The star wins over the lock, so
        // a current button is never reported as locked: frame 41 on the current one gives 41*.
        text += std::to_string(clip->clip("up_mc")->clip("nums_mc")->currentFrame());
        text += clip->child("current_mc")->visible ? "*" : button->isOpen() ? "" : "!";
    }
    return text;
}

TEST(WebMap, OsmirHasThreePagesAndNoneBeyondThem) {
    TestGame game;
    // The first number is the current entry and the second the last open one. Comics are numbered
    // from 40 here and take an entry too: 40, 1 to 4, 41, 5 and 6 make eight, so 7 is the first
    // locked.
    openMap(game, 6, 8);
    EXPECT_EQ(page(game), "41* 5 6 7! 8!");
    EXPECT_TRUE(game.holds("caps_mc.frame = 12 and levels_mc.frame = 83")) << "a comic shows the level after it";

    game.play("click right_btn \n expect levels_mc hidden \n click right_btn \n wait 0.8");
    EXPECT_EQ(page(game), "42! 9! 10! 11! 12! 13! 14! 15! 43!");
    EXPECT_TRUE(game.holds("levels_mc visible and caps_mc.frame = 13 and levels_mc.frame = 76"));

    game.play("repeat 3 \n click left_btn \n end \n wait 0.8");
    EXPECT_EQ(page(game), "40 1 2 3 4");
    EXPECT_TRUE(game.holds("levels_mc visible and caps_mc.frame = 11"));
    // One scroll to the right and two to the left. The clicks past either end are not heard.
    EXPECT_EQ(game.sounds().count("scrolling"), 3);
    EXPECT_EQ(game.sounds().count("click_sound"), 0);
}

TEST(WebMap, PointingShowsAnyEntryButOnlyAnOpenOneStarts) {
    TestGame game({.configure = [](BuildOptions& options) { emptyLevel(options, 3, 80); }});
    openMap(game, 2, 3);
    game.play(R"(
        move 74 200
        expect levels_mc.frame = 40
        click 74 284
        expect screen = map and levels_mc.frame = 74
        click 230 200
        expect screen = level and entry = 3)");
}

TEST(WebMap, OpenAndLockedButtonsAlikeLightUpUnderThePointerAndGoDownUnderAPress) {
    TestGame game;
    openMap(game, 6, 8);
    ASSERT_EQ(page(game), "41* 5 6 7! 8!");
    std::vector<BtnLevel*> buttons;
    for (DisplayObject* child : game.get("levels_mc").parent()->children()) {
        if (auto* button = dynamic_cast<BtnLevel*>(child)) buttons.push_back(button);
    }
    // The names are joined, so a match with a single one also shows that the other two states are
    // hidden.
    const auto shown = [](BtnLevel* button) {
        std::string names;
        for (const char* state : {"up_mc", "over_mc", "down_mc"}) {
            if (button->childAt(0)->asClip()->child(state)->visible) names += state;
        }
        return names;
    };
    // The locked button has to come first: letting go of the open one leaves the map, and the
    // collected pointers belong to that map's buttons.
    for (const int index : {3, 2}) {  // the locked entry 8, and the open entry 7
        SCOPED_TRACE(index);
        BtnLevel* button = buttons[index];
        ASSERT_EQ(button->isOpen(), index == 2);
        const Point middle = button->getBounds(button->stage()).centre();
        const std::string at = std::to_string(middle.x) + " " + std::to_string(middle.y);
        game.play("move " + at);
        EXPECT_EQ(shown(button), "over_mc");
        game.play("press " + at);
        EXPECT_EQ(shown(button), "down_mc");
        game.play("release " + at);
        if (index == 2) break;  // an open one has started its entry
        EXPECT_EQ(shown(button), "over_mc");
        game.play("move 600 460");
        EXPECT_EQ(shown(button), "up_mc");
        EXPECT_TRUE(game.holds("screen = map")) << "a locked one starts nothing";
    }
}

TEST(WebMap, WithoutASponsorNothingIsLockedAndTheLastComicKeepsItsPage) {
    // openMap is told that one entry is open, yet no number on the page carries a lock mark.
    TestGame game({.configure = [](BuildOptions& options) { options.settings.isSponsor = false; }});
    openMap(game, 19, 1);
    game.play("click left_btn \n click right_btn \n wait 0.8");
    EXPECT_EQ(page(game), "42 9 10 11 12 13 14 15 43");
}

TEST(WebMap, TheFirstPartsMapEndsWithItsOwnEntries) {
    TestGame game({.part = 1, .develop = true, .entry = 126, .level = "<world backFrame='39'/>"});
    // levels_mc is hidden while pages move, so finding it visible straight after the click shows
    // that no move has begun.
    game.play(
        "key escape \n expect caps_mc.frame = 3 \n click right_btn \n expect caps_mc.frame = 3 and levels_mc visible");
    EXPECT_EQ(game.sounds().count("scrolling"), 1);
}

TEST(WebMap, UmbrelHasFourPagesAndItsHiddenComicOpensTheLast) {
    TestGame game({.part = 2});
    openMap(game, 1, 23);
    const std::pair<std::string, std::string> pages[]{
        {"43* 1 2 3 4", "caps_mc.frame = 4 and levels_mc.frame = 19"},
        {"44 5 6 7 8 9", "caps_mc.frame = 5 and levels_mc.frame = 23"},
        {"45 10 11 12", "caps_mc.frame = 6 and levels_mc.frame = 28"},
        {"13 14 15 16 17 46 47", "caps_mc.frame = 7 and levels_mc.frame = 32"},
    };
    for (const auto& [buttons, shown] : pages) {
        EXPECT_EQ(page(game), buttons);
        EXPECT_TRUE(game.holds(shown)) << buttons;
        game.play("click right_btn \n wait 0.8");
    }
    EXPECT_EQ(page(game), pages[3].first) << "there is no fifth page";
}

TEST(Maps, EveryEntryHasACardAndEveryEntryThatIsBuiltHasItsPicture) {
    const std::pair<int, const char*> parts[]{{1, "brinna_pictures"}, {2, "umbrel_pictures"}, {4, "osmir_pictures"}};
    for (const auto& [part, clip] : parts) {
        TestGame game({.part = part});
        reachMenu(game);
        const Ref<MovieClip> pictures = makeClip(clip);
        // Comics take consecutive frames: with skipComics at 3 the first gets 43 and the next 44.
        // The other entries bring their own frame in backFrame.
        int comicFrame = 40 + Game::iAm->skipComics;
        for (int entry = 1; entry <= Game::iAm->totalLevels; ++entry) {
            const pugi::xml_node level = Game::iAm->getLevelXml(entry);
            if (level.attribute("hideInMenu").as_bool()) continue;  // never shown, and takes no comic's number
            const int frame = isComic(level) ? comicFrame++ : level.attribute("backFrame").as_int();
            const std::string name = "m_map_" + std::to_string(frame);
            // Goes on to the next entry after a failure, so that one run lists the missing cards
            // and makeClip is not asked for an absent one.
            if (!hasClip(name)) {
                ADD_FAILURE() << "part " << part << " entry " << entry << " has no card " << name;
                continue;
            }
            const Ref<MovieClip> card = makeClip(name);
            card->gotoAndStop(part);
            EXPECT_GT(card->numChildren(), 0) << "part " << part << " entry " << entry << " has a blank card " << name;
            // An entry still to be made has no picture yet, and shows the part's landscape.
            if (level.attribute("planned").as_bool()) continue;
            pictures->gotoAndStop(frame);
            EXPECT_TRUE(!level.first_child() || pictures->numChildren() > 0)
                << "part " << part << " entry " << entry << " adds no frame " << frame << " to " << clip;
        }
    }
}

LevelStrip& strip() {
    return *dynamic_cast<ScreenMapBig&>(*Game::iAm->currentScreen).levelStage_mc;
}

/// How many cards lie to the left of the view.
double passed() {
    // With a step of 185, an x of -555 gives 3. A fraction means that the strip lies between two
    // cards.
    return -strip().x() / LevelStrip::CARD_STEP;
}

/// Lets time pass, and sees that no card is missing from the view meanwhile.
void watch(TestGame& game, int frames = 14) {
    for (int frame = 0; frame < frames; ++frame) {
        for (DisplayObject* card : strip().children()) {
            const double left = strip().x() + card->x();
            // Cards outside these bounds may be hidden. The check comes before each frame, so it
            // also covers the strip while it moves. A failed ASSERT leaves this helper, not the
            // test that called it.
            if (left > -100 && left < 600) {
                ASSERT_TRUE(card->visible) << "card " << card->name;
            }
        }
        game.frames(1);
    }
}

TEST(PhoneMap, TheArrowsMoveInGroupsOfThree) {
    TestGame game({.phone = true});
    openMap(game, 19, 19);
    EXPECT_EQ(passed(), 16);
    // The arrows stop at multiples of three, or at the end, 16: left from 16 goes to 15 and then
    // 12, and right from 15 reaches 16 instead of 18. The first tap finds the strip at its end
    // already, yet it is among the five sounds counted below.
    const std::pair<std::string, int> steps[]{{"right", 16}, {"left", 15}, {"left", 12}, {"right", 15}, {"right", 16}};
    for (const auto& [side, first] : steps) {
        game.play("tap " + side + "_btn");
        watch(game);
        EXPECT_EQ(passed(), first) << side;
    }
    EXPECT_EQ(game.sounds().count("scrolling"), 5);
    EXPECT_FALSE(strip().child("13")->visible) << "cards far from the view are not drawn";
}

TEST(PhoneMap, TheStripFollowsTheFingerAndFlingsWithinItsEnds) {
    TestGame game({.phone = true});
    openMap(game, 5, 19);
    EXPECT_EQ(passed(), 3);
    // A drag that ends at rest leaves the strip between cards, 100 further on. The arrow tapped
    // afterwards brings it back to a whole card.
    game.play("drag 500 250 to 400 250 \n wait 0.6 \n expect screen = map");
    EXPECT_NEAR(strip().x(), -3 * 185 - 100, 1);
    game.play("tap left_btn \n wait 0.6");
    EXPECT_EQ(passed(), 1);

    game.play("swipe 580 250 by -500 0");
    watch(game);
    // The finger covers 500, about 2.7 cards, while the strip has to move on by more than 600,
    // about 3.2 cards, from where it stood at 1.
    EXPECT_GT(passed(), 1 + 600.0 / 185) << "further than the finger went";
    game.play("repeat 6 \n swipe 580 250 by -500 0 \n wait 0.6 \n end");
    EXPECT_EQ(passed(), 16);
    game.play("repeat 6 \n swipe 80 250 by 500 0 \n wait 0.6 \n end");
    EXPECT_EQ(passed(), 0);
}

TEST(PhoneMap, OnlyATapOnAnOpenCardStartsIt) {
    TestGame game({.phone = true, .configure = [](BuildOptions& options) { emptyLevel(options, 2, 79); }});
    openMap(game, 1, 2);
    // A card is named after its entry but shows the level's number. The two differ here because a
    // comic takes an entry without taking a level number.
    EXPECT_EQ(strip().clip("3")->clip("num_mc")->childAs<TextField>("num_txt")->text(), "2");
    game.play(R"(
        tap 510 250                 # locked
        swipe 500 340 by -300 0     # beside the strip, which must have let go
        wait 0.6)");
    EXPECT_EQ(passed(), 0);
    // Movement across the screen makes the difference: 4 sideways is a drag and starts nothing,
    // while 1 sideways and 80 down still counts as a tap.
    game.play(R"(
        drag 325 250 to 329 250
        wait 0.6
        expect screen = map
        drag 325 220 to 326 300
        expect screen = level and entry = 2)");
}

TEST(PhoneMap, OnSomeTabletsOnlyTheArrowsMoveIt) {
    TestGame game({.phone = true});
    reachMenu(game);
    // Both are set before openMap, so the map is opened with them in force.
    Game::OS = "iOS";
    Game::isTablet = true;
    openMap(game, 1, 19);
    game.play("drag 500 250 to 200 250 \n wait 0.6 \n expect screen = map");
    EXPECT_EQ(passed(), 0);
    game.play("tap right_btn \n wait 0.6");
    EXPECT_EQ(passed(), 3);
}

}  // namespace
}  // namespace kibbo
