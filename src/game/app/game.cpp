/*
 * Sets the application object up when it reaches the stage, in an order that later steps lean on.
 * The switches copied from the preloader come before levels, saved progress and sound, then the
 * screen is measured, and the first screen opens last. The web and phone layouts part ways near
 * the end, where only the phone gets its advertising, device check and touch marks.
 */
#include "game/app/game.h"

#include "engine/display/stage.h"
#include "game/app/developer_panel.h"
#include "game/app/levels_info.h"
#include "game/app/preloader.h"
#include "game/app/sound_controller.h"
#include "game/app/tracking.h"
#include "game/frame/quest_data.h"
#include "game/frame/saver.h"
#include "game/services/my_ad.h"

namespace kibbo {

Game::Game() : tracking_(std::make_unique<Tracking>(*this)) {}

Game::~Game() {
    // Another game that has set itself up since then keeps its place.
    if (iAm == this) iAm = nullptr;
}

const Settings& Game::settings() {
    return Preloader::options().settings;
}

const SiteBranding* Game::siteBranding() {
    return Preloader::siteBranding();
}

void Game::debug(const std::string& text) {
    if (developerPanel_) developerPanel_->append(text);
}

void Game::setEventListeners(bool on) {
    BaseGame::setEventListeners(on);
    // Comes before the listeners, since it makes the credit button that one of them is attached
    // to.
    if (on) setUp();
    addRemEvList(
        copyr_btn, CLICK, [] { goToLink(Preloader::myLink("copyright")); }, on);
    addRemEvList(
        stage(), KEY_DOWN, [this](const KeyboardEvent& event) { tracking_->onAwardKey(event); }, on);
}

void Game::setUp() {
    QuestData::detectLanguage(host().system().language);
    if (*PreloaderClass) (*PreloaderClass)(*this);
    copySwitches();
    tracking_->startAnalytics();
    openLevels();
    tracking_->startPelk();

    saver = std::make_unique<Saver>(host(), "3Rezure_" + std::to_string(partNo), "game");
    readProgress();
    addChild(makeClip("ClipGame"));
    make<SoundController>(saver->so, *this)->init();
    runtime().onClipSound = [this](const std::string& request, MovieClip&) { playSound(request); };
    tracking_->startGameTracker();
    makeCreditButton();
    if (Preloader::sponsorIs("fennick") && isFennickSite()) Preloader::siteBranding()->skipMoreGames = true;

    // Must run before the steps below: the panel takes `up` from it, and the phone check its
    // screen size.
    fitToScreen();
    if (isDevelop) developerPanel_ = addChild(make<DeveloperPanel>(up));
    if (!isWebLayout) {
        stage()->quality = Stage::Quality::medium;
        detectPhone();
        myAd = addChild(make<MyAd>(Preloader::options().phone.adNetwork, settings().ads));
        prepareTouchMarks();
    }

    iAm = this;
    openFirstScreen();
}

void Game::copySwitches() {
    isSponsor = Preloader::isSponsor();
    partNo = Preloader::partNo();
    isDevelop = Preloader::isDevelop();
    isWebLayout = Preloader::isWebLayout();
}

void Game::makeCreditButton() {
    const SiteBranding* branding = siteBranding();
    copyr_btn = makeClip("btn_copyright");
    copyr_btn->visible = isWebLayout && (!branding || branding->visCopright);
    // Without a branding record the credit can be clicked in parts 1 and 2 only.
    copyr_btn->mouseEnabled = branding ? !branding->skipCopyright : partNo < 3;
}

void Game::openFirstScreen() {
    const std::optional<int> entry = Preloader::options().entry;
    // In developer mode without a chosen entry, the empty number opens the current one.
    if (entry || isDevelop) return goScreenGame(entry);
    goScreenMenu(true);
    if (!isWebLayout) playMobileIntro();
}

}  // namespace kibbo
