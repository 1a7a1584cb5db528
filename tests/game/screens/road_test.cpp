/*
 * Plays the game through its screens and checks where it ends up, what can be heard and whether
 * the buttons can be reached. Each test builds a TestGame from a set of options and then steers
 * it, mostly with command text given to play, and in places by calling Game or WorkZone through
 * their static iAm. Because iAm belongs to the game that is running, it is read only after the
 * TestGame has been built. Sound is judged by the peak of the mixed samples, and layout by walking
 * the display tree from a given root.
 */
#include <cmath>

#include "engine/display/simple_button.h"
#include "game/frame/base_screen.h"
#include "game/level/work_zone.h"
#include "screens_fixture.h"

namespace kibbo {
namespace {

/// The loudest sample of the next stretch of time.
double peakOver(TestGame& game, double seconds) {
    // Drops what was mixed up to now, so an earlier sound cannot raise the peak.
    game.takeSamples();
    game.wait(seconds);
    double peak = 0;
    // The left channel alone is measured. The sign is dropped, so a sample of -0.3 counts as 0.3,
    // and with no samples the peak stays 0.
    for (const auto& sample : game.takeSamples()) peak = std::max(peak, std::abs(double(sample.left)));
    return peak;
}

TEST(Road, ClicksLeadThroughEveryScreenAndTheSwitchesOutlastTheProgram) {
    // Declared outside the inner block because it has to outlive the first game: the second one
    // reads the switches from it.
    MemoryStorage storage;
    // Both games are built from this one value, so they share the storage. Entry 2 is emptied,
    // which leaves the walk independent of what that level holds.
    const Start start{
        .storage = &storage, .mixSound = true, .configure = [](BuildOptions& options) { emptyLevel(options, 2, 79); }};
    {
        // The first game ends with this block, before the second is built, just as when a player
        // quits and comes back.
        TestGame game(start);
        game.play("expect screen = loading \n until screen = menu");
        EXPECT_GT(peakOver(game, 1), 0.02);
        EXPECT_EQ(game.sounds().count("music_menu_loop_j"), 1);

        game.play(R"(
            click credits_btn
            expect screen = credits
            click close_btn
            expect screen = menu)");
        EXPECT_EQ(game.sounds().count("music_menu_loop_j"), 1) << "the tune goes on from screen to screen";

        // Skipping entry 1 leads to entry 2, the emptied one, and the pause is made there.
        game.play(R"(
            click play_btn
            expect screen = level and entry = 1
            click btn_skip
            until entry = 2
            wait 1
            click btnPause_new
            wait 0.3
            expect paused)");
        // An exact zero is expected: a pause has to silence the mix entirely, not just turn it
        // down.
        EXPECT_EQ(peakOver(game, 1), 0);

        // The two switches are clicked inside the pause menu, and leaving by its exit button must
        // also end the pause. The point 152 200 on the map opens entry 2.
        game.play(R"(
            click btnMusic
            click btnQ
            click btn_exit_m
            expect screen = map and not paused
            click 152 200
            expect screen = level and entry = 2
            key escape
            click close_btn
            expect screen = menu)");
    }
    TestGame again(start);
    again.play("until screen = menu");
    EXPECT_FALSE(Game::iAm->is_music);
    // Nobody touched the sound switch, so it has to come back on although the music comes back
    // off.
    EXPECT_TRUE(Game::iAm->is_sound);
    EXPECT_EQ(again.runtime().stage().quality, Stage::Quality::medium);

    // With the music off and the ambience gone, a button's click is all there is to hear.
    Game::_stopSound(Game::iAm->sound_fon);
    // The pointer goes onto the button first and gets 0.3 seconds, so that whatever the move sets
    // off is over before the silence is measured.
    again.play("move play_btn \n wait 0.3");
    EXPECT_EQ(peakOver(again, 0.5), 0);
    // Press and release are sent apart. The sound is measured while the button is held, and only
    // the release completes the click that opens the map.
    again.runtime().stage().pointerDown(again.runtime().stage().pointer());
    EXPECT_GT(peakOver(again, 0.3), 0.005);
    again.runtime().stage().pointerUp(again.runtime().stage().pointer());
    EXPECT_TRUE(again.holds("screen = map"));
}

TEST(Road, ThePhonesPauseMenuResumesRestartsAndLeaves) {
    TestGame game({.phone = true, .entry = 2, .level = "<world backFrame='79'/>"});
    // The three scripts below share this beginning. It works again each time only if the way out
    // taken before has really ended the pause.
    const std::string pause = "wait 1 \n tap m_br_button_pause2 \n until paused \n";
    game.play(pause + "tap m_br_button_sound \n tap continue_btn \n until menu_pause4 hidden \n expect not paused");
    EXPECT_FALSE(Game::iAm->is_sound);
    // After a restart the menu must be gone, whereas after resuming it is only expected to be
    // hidden.
    game.play(pause + "tap replay_btn \n until menu_pause4 gone \n expect screen = level and not paused");
    game.play(pause + "tap close_btn \n until screen = map \n key back \n expect screen = menu");
}

TEST(Road, EveryPartHasAMapAMenuAndCreditsInBothLayouts) {
    // Five parts in two layouts make ten games, each built afresh.
    for (int part = 1; part <= 5; ++part) {
        for (bool phone : {false, true}) {
            SCOPED_TRACE(testing::Message() << "part " << part << (phone ? " on a phone" : ""));
            TestGame game({.part = part, .phone = phone, .develop = true, .level = "<world backFrame='39'/>"});
            // The close button is clicked twice: first it leads from the map to the menu, then
            // from the credits back to it.
            game.play(R"(
                key escape
                expect screen = map
                click left_btn
                wait 1
                click close_btn
                click credits_btn
                click close_btn
                expect screen = menu)");
        }
    }
}

TEST(Road, TheLoadingScreenShowsTheHeroesOnce) {
    for (int part : {1, 2, 4}) {
        TestGame game({.part = part});
        // Asked before any time is played, while the loading screen is still up. A second copy of
        // the figure fails this just as a missing one does.
        EXPECT_TRUE(game.holds("screen = loading and figure_big.count = 1")) << "part " << part;
    }
}

TEST(ItemPopUp, ShowsAnItemThatHasAPictureAndGoesByItself) {
    for (bool phone : {false, true}) {
        TestGame game({.phone = phone, .level = "<world backFrame='79'/>"});
        const Ref<MovieClip> pictures = makeClip("item_pictures");
        // The name is taken from the clip's own labels, so it is sure to have a picture.
        const std::string item = pictures->labels().back().name;
        WorkZone::iAm->showTookItem(item, nullptr);
        // The picture still shows after one second and has to be gone at most 1.1 seconds later.
        game.play("wait 1 \n expect in2_mc visible and in2_mc.label = " + item + "\n until in2_mc gone within 1.1");
        // The first picture has gone by now, so one that showed here could come only from the
        // unknown name.
        WorkZone::iAm->showTookItem("unheard_of", nullptr);
        game.play("wait 1 \n expect in2_mc hidden");
    }
}

/// Every button that shows under `root` lies on the screen whole, and is not covered by another control.
void expectButtonsInReach(DisplayObject* root) {
    // A hidden object takes its whole branch with it, so buttons inside a closed window are not
    // judged.
    if (!root->visible) return;
    if (dynamic_cast<SimpleButton*>(root)) {
        Stage& stage = *root->stage();
        const Rect bounds = root->getBounds(nullptr);
        const Rect screen{0, 0, stage.stageWidth(), stage.stageHeight()};
        // Both rectangles are upright, so if two opposite corners lie inside, the whole button
        // does.
        EXPECT_TRUE(screen.contains({bounds.left(), bounds.top()}) &&
                    screen.contains({bounds.right(), bounds.bottom()}))
            << root->name;
        // A button that ignores the mouse cannot be what a click hits, so only its place is
        // checked.
        if (root->mouseEnabled) {
            EXPECT_EQ(stage.objectAt(bounds.centre()), root) << root->name;
        }
    } else if (Container* container = root->asContainer()) {
        for (DisplayObject* child : container->children()) expectButtonsInReach(child);
    }
}

TEST(Road, NoButtonIsOffTheScreenOrCoveredWhateverItsShape) {
    // The empty first value stands for the web layout. The others are phone screens, from nearly
    // square to very wide.
    const std::optional<platform::Size> screens[]{{},           {{960, 540}},  {{960, 600}},
                                                  {{960, 640}}, {{1024, 768}}, {{1170, 540}}};
    // Each part's screens are its own; entry 2 stands on a background of the part's.
    for (const auto& [part, backFrame] : {std::pair{4, 79}, std::pair{1, 1}, std::pair{2, 52}})
        for (const auto& screen : screens) {
            SCOPED_TRACE(testing::Message()
                         << "part " << part << " "
                         << (screen ? std::to_string(screen->width) + "x" + std::to_string(screen->height) : "web"));
            TestGame game(
                {.part = part, .phone = screen.has_value(), .screen = screen, .configure = [&](BuildOptions& options) {
                     emptyLevel(options, 2, backFrame);
                 }});
            reachMenu(game);
            Game& app = *Game::iAm;
            expectButtonsInReach(app.currentScreen);

            // Only the window's own tree is walked, since the menu's buttons beneath it may
            // rightly be covered.
            game.play("click rate_btn \n wait 0.2");
            expectButtonsInReach(&game.get("m_window_rate"));
            app.goScreenCredits();
            expectButtonsInReach(app.currentScreen);
            app.goScreenMapNew();
            expectButtonsInReach(app.currentScreen);
            // What follows needs the back key and the phone's pause button, so the web layout
            // stops here.
            if (!screen) continue;

            // The first press leads from the map to the menu, the second opens the exit window
            // over it.
            game.play("key back \n key back");
            expectButtonsInReach(&game.get("m_window_exit"));
            app.goScreenGame(2);
            game.play("wait 1 \n tap m_br_button_pause2 \n until paused");
            // The pause menu carries the part's number in its name, as in menu_pause4 for part 4.
            expectButtonsInReach(&game.get("menu_pause" + std::to_string(part)));
        }
}

}  // namespace
}  // namespace kibbo
