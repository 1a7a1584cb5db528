/*
 * Switches between the game's screens and lays windows and the phone intro over them. The goScreen
 * methods end in goFrame, which lifts any pause and places the credit button before BaseGame takes
 * the screen over. goScreenGame records progress first and turns to finishPart once the numbers
 * run out. The rating window and the intro each keep state (rateFreeze_ and afterRate_,
 * introPlaying_) that has to be cleared when they end.
 */
#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/app/levels_info.h"
#include "game/app/preloader.h"
#include "game/app/tarvik_splash.h"
#include "game/app/tracking.h"
#include "game/frame/saver.h"
#include "game/screens/screen_credits.h"
#include "game/screens/screen_level.h"
#include "game/screens/screen_map_big.h"
#include "game/screens/screen_map_new.h"
#include "game/screens/screen_menu.h"
#include "game/screens/window_alert.h"
#include "game/screens/window_rate.h"

namespace kibbo {
namespace {

constexpr Point CREDIT_BUTTON_AT{54, 488};
constexpr double RATE_WINDOW_Y = 55;
constexpr double RATE_WINDOW_SCALE = 0.8;
constexpr double MOBILE_INTRO_SCALE = 0.65;
constexpr double SPLASH_BACKDROP_ALPHA = 0.6;

}  // namespace

void Game::goFrame(BaseScreen* screen) {
    isPause = false;
    setActiveApp(true, "Game.goFrame");
    addChildExt(screen, copyr_btn, CREDIT_BUTTON_AT.x, CREDIT_BUTTON_AT.y);
    BaseGame::goFrame(screen);
}

void Game::goScreenGame(std::optional<int> number) {
    // Without a number the current level opens again, and numberLevel is not written to the saver.
    if (number) numberLevel = *number;
    // This check comes before the saving, so a number past the end is not stored. For a player in
    // part 2, 24 exceeds 23 and finishPart puts the number back to 1.
    if (numberLevel > levelsData->lastEntry(isDevelop)) return finishPart();

    if (number) saver->setData("numberLevel", numberLevel);
    // Replaying cannot lower the mark: with 12 done, opening level 5 leaves 12.
    doneLevels = std::max(doneLevels, numberLevel);
    saver->setData("doneLevels", doneLevels);
    // The callback reads numberLevel when the art is ready, not when it was asked for.
    Preloader::options().afterLevelArt([this] { goFrame(make<ScreenLevel>(numberLevel)); });
}

void Game::finishPart() {
    tracking_->trackGameEnd();
    goScreenMenu(false);
    numberLevel = 1;
    saver->setData("numberLevel", numberLevel);
    if (!isWebLayout && !wasRated()) showWinRate();
}

void Game::goScreenMapNew() {
    Preloader::options().afterLevelArt([this] {
        if (isWebLayout) {
            goFrame(make<ScreenMapNew>());
        } else {
            goFrame(make<ScreenMapBig>());
        }
    });
}

void Game::goScreenMenu(bool isFirstTime) {
    goFrame(make<ScreenMenu>(isFirstTime));
}

void Game::goScreenCredits() {
    goFrame(make<ScreenCredits>());
}

void Game::gotoBlackScreen() {
    goFrame(make<BaseScreen>());
}

void Game::goAlert(const std::string& text) {
    addWindow_simple(addChildExt(this, make<WindowAlert>("m_window", text), W / 2, 2 * up));
}

void Game::showWinRate(std::function<void()> after) {
    setActiveApp(true, "showWinRate");
    afterRate_ = std::move(after);

    WindowRate* window = addChildExt(this, make<WindowRate>(), W / 2, up + RATE_WINDOW_Y);
    window->scale(RATE_WINDOW_SCALE);
    // The flag lives inside the listener, so each window has its own. A second run of
    // onRemoveWinRate would lift a pause set since.
    window->listen(WindowBase2::CLOSED, this, [this, closed = false]() mutable {
        // A window that has closed says so again when the screen changes.
        if (!std::exchange(closed, true)) onRemoveWinRate();
    });
    addWindow_simple(window);

    // One frame passes first, so that the window is drawn.
    cancelLater(rateFreeze_);
    // onRemoveWinRate cancels this call, or a window closed within that frame would leave the game
    // frozen with nothing to wake it.
    rateFreeze_ =
        funcLater([this] { setActiveApp(false, "timeout - showWinRate", true); }, 1 / Stage::DEFAULT_FRAME_RATE);
}

void Game::onRemoveWinRate() {
    cancelLater(rateFreeze_);
    isPause = false;
    setActiveApp(true, "onRemoveWinRate");
    // afterRate_ is emptied before the call, so a callback that opens another rating window does
    // not lose the new follow-up.
    if (const std::function<void()> after = std::exchange(afterRate_, {})) after();
}

void Game::showSplash() {
    TarvikSplash::show(*this, {.backdropAlpha = SPLASH_BACKDROP_ALPHA});
}

void Game::playMobileIntro() {
    if (is_sound) stopSounds(true);
    // While this is set, resumeSoundsVolume does nothing, so the game's sound cannot return over
    // the intro.
    introPlaying_ = true;

    MovieClip* intro = addChildExt(this, makeClip("QuorvelPreloader"), W / 2, H / 2 + up, MOBILE_INTRO_SCALE);
    zoomFilters(intro);
    intro->listen(CLICK, this, [] { gotoSponsor("intro"); });
    intro->soundsMuted = !is_sound;
    intro->setFrameScript(intro->totalFrames(), *this, [this, intro] {
        intro->removeFromParent();
        // Has to be cleared before the next line, which would otherwise be ignored.
        introPlaying_ = false;
        if (is_sound) resumeSoundsVolume();
    });
}

void Game::resumeSoundsVolume() {
    if (!introPlaying_) BaseGame::resumeSoundsVolume();
}

}  // namespace kibbo
