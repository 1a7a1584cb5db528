/*
 * Runs the whole game on a test rig and checks what a player or the system would notice: the
 * screen shown, the frame rate, the sound volume, the stored progress and the pointer. A test sets
 * options, system properties or stored values first, then starts the program, since these are to
 * be found at the start. After that it calls the game or sends events, and lets time pass with
 * `wait`, in milliseconds. Several tests start the program more than once to see what the store
 * brings back.
 */
#include <gmock/gmock.h>

#include "engine/display/bitmap.h"
#include "engine/display/text_field.h"
#include "engine/host/app_events.h"
#include "game/app/fps_counter.h"
#include "game/app/sound_controller.h"
#include "game/app/tarvik_splash.h"
#include "game/screens/screen_level.h"
#include "game/screens/screen_map_big.h"
#include "game/screens/screen_menu.h"
#include "support/app_rig.h"

namespace kibbo {
namespace {

class App : public testing::Test, public AppRig {
protected:
    App() {
        // Levels 3 and 5 are replaced by empty ones, so tests that go there do not depend on real
        // level content. The 80 comes back as `levelFrame()` in the restart test.
        for (int entry : {3, 5}) options.levelXml[entry] = "<world backFrame='80' title='empty'/>";
    }

    static double rate() { return stage().frameRate(); }
    static SoundHandle startLoop() { return game().playSound("lift_loop_j", {}, {.loop = true}); }
    // True when the stage answers false to the key, which the tests take to mean that the game has
    // used it.
    static bool pressBack() { return !stage().keyDown(KeyboardEvent(key::BACK)); }
};

TEST(ScreenLayout, FillsTheWidthOfAnyScreen) {
    // In these cases `globalK` is the longer side over 650, to three places: 960 / 650 = 1.477.
    // `up` is half of what the shorter side leaves of 500 in layout units: 768 shrinks to 487.5,
    // giving 6.25, and 1100 to 550, giving -25. Portrait 640 by 960 has the ratio 1.5, and 3001 by
    // 2000 gives 1.5 as well, not 1.5005.
    const struct {
        double width, height, ratio, globalK, up, scaleLevel;
    } cases[] = {
        {650, 500, 1.3, 1, 0, 1},
        {960, 540, 960.0 / 540, 1.477, 67.18, 0.9},
        {640, 960, 1.5, 1.477, 33.33, 1024.0 / 960},
        {3001, 2000, 1.5, 4.617, 33.4, 1024.0 / 960},
        {1024, 768, 1024.0 / 768, 1.575, 6.25, 1},
        {1300, 1100, 1300.0 / 1100, 2, -25, 1},
    };
    for (const auto& c : cases) {
        const ScreenLayout layout = ScreenLayout::of(c.width, c.height, false);
        EXPECT_THAT((std::array{layout.ratio, layout.globalK, layout.up, layout.scaleLevel}),
                    testing::Pointwise(testing::DoubleNear(1e-9), std::array{c.ratio, c.globalK, c.up, c.scaleLevel}))
            << c.width << "x" << c.height;
    }
}

TEST_F(App, ThePhoneLayoutPlacesButtonsOnTheVisiblePartOfTheScreen) {
    usePhone();
    system.manufacturer = "Maker Android";
    system.dotsPerInch = 160;
    startInLevel();
    EXPECT_TRUE(Game::isAndroid() && Game::isTablet);
    EXPECT_EQ(game().touchAnims.size(), 3u);
    EXPECT_EQ(stage().quality, Stage::Quality::medium);

    const Ref<Container> button = game().currentScreen->addChild(make<Container>());
    game().currentScreen->setY(20);
    game().setBigButton(button, true);
    // 611 and 5 are layout units, which the scale of 1.477 turns into global ones.
    EXPECT_NEAR(button->localToGlobal().x, 611 * 1.477, 1e-6);
    EXPECT_NEAR(button->localToGlobal().y, 5 * 1.477, 1e-6);
}

TEST_F(App, ProgressIsThereAfterARestartOfTheProgram) {
    startInLevel(5);
    game().goScreenGame(3);

    // Without an entry the program opens the menu, and its numbers have to come from the store.
    // Going back to level 3 changed `numberLevel` but did not lower `doneLevels` from 5.
    options.entry.reset();
    start();
    wait(1000);
    ASSERT_TRUE(shows<ScreenMenu>());
    EXPECT_EQ(game().numberLevel, 3);
    EXPECT_EQ(game().doneLevels, 5);

    // In develop mode the same stored progress leads straight into the level.
    options.isDevelop = true;
    start();
    wait(1000);
    EXPECT_TRUE(shows<ScreenLevel>());
    EXPECT_EQ(game().levelFrame(), 80);
}

TEST_F(App, AStoredValueThatMakesNoSenseCountsAsMissing) {
    // The values are zero, negative, fractional, past the last entry and far beyond any integer
    // range.
    for (double number : {0.0, -3.0, 2.5, 20.0, 1e300}) {
        boot();
        store().setNumber("numberLevel", number);
        // A value of the wrong type counts as missing too: a text here, a number for the flag
        // below. As `sound` is stored, the missing `music` then means off.
        store().setText("doneLevels", "7");
        store().setNumber("music", 0);
        store().setFlag("sound", false);
        store().setText("quality", "splendid");
        start();
        wait(1000);
        EXPECT_EQ(game().numberLevel, 1) << number;
        EXPECT_EQ(game().doneLevels, 1);
        EXPECT_TRUE(!game().is_music && !game().is_sound);
        // The unknown quality is not just passed over but replaced in the store.
        EXPECT_EQ(store().text("quality"), "high");
    }
}

TEST_F(App, OnceTheSoundIsSavedEverySwitchComesFromTheStore) {
    using Quality = Stage::Quality;
    // A stored `sound` decides whether the rest counts. Without it, the stored "no music" and
    // "low" are ignored and the defaults apply; with it, a missing `music` means off and a missing
    // quality means high.
    const struct {
        const char* what;
        std::optional<bool> music, sound;
        const char* quality;  // null for none
        bool isMusic, isSound;
        Quality shown;
    } cases[] = {
        {"nothing saved", {}, {}, nullptr, true, true, Quality::high},
        {"no sound: nothing counts", false, {}, "low", true, true, Quality::high},
        {"no music", {}, true, "medium", false, true, Quality::medium},
        {"no music, no quality", {}, false, nullptr, false, false, Quality::high},
        {"all three", true, false, "low", true, false, Quality::low},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boot();
        store().clear();
        if (c.music) store().setFlag("music", *c.music);
        if (c.sound) store().setFlag("sound", *c.sound);
        if (c.quality) store().setText("quality", c.quality);
        start();
        wait(1000);
        EXPECT_EQ(game().is_music, c.isMusic);
        EXPECT_EQ(game().is_sound, c.isSound);
        EXPECT_EQ(stage().quality, c.shown);
        // The switches in force are written back, so the next start finds both flags in the store.
        EXPECT_EQ(store().flag("music"), c.isMusic);
        EXPECT_EQ(store().flag("sound"), c.isSound);
    }
}

TEST_F(App, AfterTheLastEntryComesTheMenuAndOnAPhoneTheRatingUntilItIsGiven) {
    usePhone();
    startInLevel(5);
    // 20 is one past the last entry: the game shows the menu and starts over at level 1, but keeps
    // `doneLevels`.
    game().goScreenGame(20);
    EXPECT_TRUE(shows<ScreenMenu>());
    EXPECT_EQ(store().number("numberLevel"), 1);
    EXPECT_EQ(store().number("doneLevels"), 5);
    EXPECT_TRUE(find("m_window_rate"));

    game().setWasRated(true);
    game().goScreenGame(20);
    EXPECT_FALSE(find("m_window_rate"));
}

TEST_F(App, StandingStillMutesAtOnceAndSoundsReturnAfterTheLastActivation) {
    startInLevel();
    const SoundHandle loop = startLoop();
    stage().setFrameRate(36);
    game().setActiveApp(false, "test");
    // The second call finds the rate at 0 already. It must not remember that as the rate to return
    // to, or the 36 would be lost.
    game().setActiveApp(false, "test");
    EXPECT_EQ(rate(), 0);
    EXPECT_EQ(loop->vol(), 0);

    game().setActiveApp(true, "test");
    // The sounds return 100 ms after the last activation, not the first: at 60 + 99 ms the loop is
    // still silent, and one more brings it back.
    wait(60);
    game().setActiveApp(true, "test");
    wait(99);
    EXPECT_EQ(rate(), 36);
    EXPECT_EQ(loop->vol(), 0);
    wait(1);
    EXPECT_EQ(loop->vol(), 1);

    stage().setFrameRate(24);
    game().goScreenGame();
    EXPECT_EQ(rate(), 24) << "a rate that was once remembered does not come back";
}

TEST_F(App, ARefreshRunsOneFrameAndLeavesNoTrace) {
    startInLevel();
    wait(100);
    game().setActiveApp(false, "test");
    wait(100);
    const auto before = runtime().frameCount();
    game().refreshStageFrames();
    // A loop started while the game stands still has to be silent as well, also after the refresh
    // has run its frame.
    const SoundHandle loop = startLoop();
    wait(1000);
    EXPECT_EQ(loop->vol(), 0);
    EXPECT_EQ(runtime().frameCount(), before + 1);

    // The refreshes overlap with a pause and its end without any time between them. The activation
    // comes last and must win: a refresh that finishes later may not bring the standstill back.
    game().refreshStageFrames();
    game().setActiveApp(false, "test");
    game().refreshStageFrames();
    game().setActiveApp(true, "test");
    wait(1000);
    EXPECT_EQ(rate(), 24);
    EXPECT_EQ(loop->vol(), 1);
}

TEST_F(App, OnAPhoneAPauseOutlastsTheFocusButNotTheScreen) {
    for (const char* os : {"Desktop", "Linux 5.4"}) {
        SCOPED_TRACE(os);
        usePhone();
        system.os = os;
        startInLevel();
        const SoundHandle loop = startLoop();
        stage().dispatchEvent(DEACTIVATE);
        // Losing the focus slows the stage to below one frame a second, where a pause stops it at
        // 0.
        EXPECT_LT(rate(), 1);
        EXPECT_EQ(loop->vol(), 0);
        stage().dispatchEvent(ACTIVATE);
        EXPECT_EQ(rate(), 24);

        // The third argument makes the pause hold when the focus comes back; going to a screen
        // ends it.
        game().setActiveApp(false, "test", true);
        stage().dispatchEvent(DEACTIVATE);
        stage().dispatchEvent(ACTIVATE);
        wait(1000);
        EXPECT_EQ(rate(), 0);
        EXPECT_EQ(loop->vol(), 0);

        game().goScreenGame();
        EXPECT_EQ(rate(), 24);
    }
}

TEST_F(App, TheBackKeyClosesWindowsBeforeItLeavesTheScreen) {
    usePhone();
    startInLevel();
    int continued = 0;
    game().goAlert("Hello");
    game().showWinRate([&] { ++continued; });
    wait(500);
    EXPECT_TRUE(game().isPause);

    // The first press closes the alert and leaves the rating window, the second closes that one
    // and runs its callback, which lets the game go on. With no window left, the third leaves for
    // the map, and the callback has still run just once.
    EXPECT_TRUE(pressBack());
    EXPECT_FALSE(find("m_window"));
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(pressBack());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(rate(), 24);
    EXPECT_TRUE(shows<ScreenLevel>());
    EXPECT_TRUE(pressBack());
    wait(2000);
    EXPECT_TRUE(shows<ScreenMapBig>());
    EXPECT_EQ(continued, 1);
}

TEST_F(App, ARatingWindowThatClosesAtOnceFreezesNothing) {
    usePhone();
    startInLevel();
    game().showWinRate([] { game().goScreenGame(3); });
    // No time passes between opening the window and changing the screen, so the freeze that
    // belongs to the window must not be left behind when it is gone.
    game().goScreenGame(5);
    wait(500);
    EXPECT_EQ(rate(), 24);
    EXPECT_FALSE(find("m_window_rate"));
}

TEST_F(App, TheSwitchesActAtOnceAndAreKept) {
    startInLevel();
    const SoundHandle loop = startLoop();
    SoundController* panel = Base::addChildExt(&game(), make<SoundController>(store(), game()), 200, 200);
    // The click is itself heard once, although it is the one that switches the sound off.
    click(panel->sYes);
    EXPECT_EQ(loop->vol(), 0);
    EXPECT_TRUE(panel->sNo->visible && !panel->sYes->visible);
    EXPECT_EQ(speaker.count("click_sound"), 1);
    click(panel->mYes);
    // The button goes round from high to medium, low and high again; the last click leaves medium,
    // which the restart below must bring back.
    for (auto quality : {Stage::Quality::medium, Stage::Quality::low, Stage::Quality::high, Stage::Quality::medium}) {
        click(panel->qYes);
        EXPECT_EQ(stage().quality, quality);
    }

    startInLevel();
    EXPECT_FALSE(game().is_sound || game().is_music);
    EXPECT_EQ(stage().quality, Stage::Quality::medium);
}

TEST_F(App, TheMenuIsSilentUntilThePhoneIntroHasPlayed) {
    usePhone();
    start();
    const SoundHandle loop = startLoop();
    game().stopSounds(true);
    // An activation brings sounds back after 100 ms, so waiting 200 shows that the intro still
    // holds them off.
    game().setActiveApp(true, "test");
    wait(200);
    EXPECT_TRUE(find("QuorvelPreloader"));
    EXPECT_EQ(loop->vol(), 0);
    wait(10'000);
    EXPECT_FALSE(find("QuorvelPreloader"));
    EXPECT_EQ(loop->vol(), 1);
}

TEST_F(App, TheStudioSplashPlaysFastAndPutsTheRateBack) {
    options.settings.makerSite = "https://maker.example/";
    startInLevel();
    bool ended = false;
    // Clicking the splash opens the maker's site but does not end it: `ended` is checked after the
    // long wait.
    click(TarvikSplash::show(game(), {.onEnd = [&] { ended = true; }}));
    EXPECT_THAT(host->links, testing::ElementsAre("https://maker.example/"));
    EXPECT_EQ(rate(), 40);
    wait(10'000);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(find("Tarvik_Splash"));
    EXPECT_EQ(rate(), 24);
}

TEST_F(App, TheFrameCounterShowsEachSecond) {
    boot();
    // The text is the counter's first child; it keeps its placeholder until a full second has
    // passed.
    const auto* text = static_cast<TextField*>(stage().addChild(make<FPSCounter>())->childAt(0));
    wait(990);
    EXPECT_EQ(text->text(), "----- fps");
    wait(11);
    EXPECT_EQ(text->text(), "24.0 fps");
}

TEST_F(App, ACustomPointerIsASystemCursorOrElseADrawnClip) {
    // Among these versions a system cursor is used on Windows from 10,2 on; the older Windows and
    // the Mac get a drawn clip, and the system's pointer is hidden.
    for (const auto& [version, native] :
         {std::pair{"WIN 11,2,202", true}, {"WIN 10,2,0", true}, {"WIN 10,1,0", false}, {"MAC 11,2,202", false}}) {
        SCOPED_TRACE(version);
        system.version = version;
        startInLevel();
        game().useNativeMouse("button_play2", 0.5, {}, "up");
        EXPECT_EQ(game().isNativeMouse, native);
        EXPECT_EQ(host->pointerVisible, native);
        if (native) {
            EXPECT_EQ(host->selectedCursor, "up");
            game().setMouseView("down");
            EXPECT_EQ(host->selectedCursor, "down");
            const Rect drawn = host->cursors.at("up").picture->rect();
            // The picture handed to the host is drawn at the scale of 0.5, so it has half the
            // clip's width.
            EXPECT_NEAR(drawn.width, makeClip("button_play2")->width() / 2, 0.01);
            continue;
        }

        // The drawn clip has to follow the pointer by itself and shows its state through its frame
        // label.
        stage().pointerMove({120, 80});
        game().setMouseView("down");
        EXPECT_EQ(find("button_play2")->position(), (Point{120, 80}));
        EXPECT_EQ(find("button_play2")->asClip()->currentLabel(), "down");
        game().showWaitMouse();
        // While the wait pointer is on, the object found at a place is not one of the game's, so
        // the game cannot be clicked.
        EXPECT_FALSE(game().contains(stage().objectAt({300, 300})));
        game().showWaitMouse(false);
        EXPECT_TRUE(game().contains(stage().objectAt({300, 300})));
    }
}

}  // namespace
}  // namespace kibbo
