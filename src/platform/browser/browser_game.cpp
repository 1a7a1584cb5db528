#include "platform/browser/browser_game.h"

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/app/levels_info.h"
#include "game/app/start.h"
#include "platform/common/pacing.h"

namespace platform {
namespace {

constexpr const char* SETTINGS_FILE = "settings.xml";
/// Phones and tablets give a page about so many of its own pixels to the inch.
constexpr double PAGE_PIXELS_PER_INCH = 160;

kibbo::LoadProgress loadProgress() {
    return {std::uint64_t(js::downloads::bytesLoaded()), std::uint64_t(js::downloads::bytesTotal())};
}

kibbo::BuildOptions optionsFor(engine::AssetSource& assets, int partNo, bool isWebLayout) {
    kibbo::BuildOptions options{.isWebLayout = isWebLayout, .loadProgress = loadProgress};
    if (partNo >= 1 && partNo <= kibbo::PART_COUNT && kibbo::LevelsInfo(assets, partNo, isWebLayout).hasLevels()) {
        options.partNo = partNo;
    }
    if (const auto text = assets.read(SETTINGS_FILE)) options.settings = kibbo::parseSettings(*text, SETTINGS_FILE);
    options.phone.today = [] { return js::host::today(); };
    return options;
}

int longSide(Size window) {
    return std::max({window.width, window.height, 1});
}

/// A stage cannot change its size, so a phone's is made for the window on its side, however the phone is held now.
/// It is as wide as the usual phone's, which keeps gestures the same on every screen.
Size stageFor(bool isWebLayout, Size window) {
    const int shortSide = std::min(window.width, window.height) * USUAL_PHONE.width / longSide(window);
    return stageSizeFor(isWebLayout, {USUAL_PHONE.width, std::max(shortSide, USUAL_PHONE.height)});
}

}  // namespace

BrowserGame::BrowserGame(int partNo, bool isWebLayout, Size window, std::uint64_t seed)
    : options_(optionsFor(assets_, partNo, isWebLayout)),
      stageSize_(stageFor(isWebLayout, window)),
      host_(storage_, stageSize_, PAGE_PIXELS_PER_INCH * stageSize_.width / longSide(window)),
      runtime_({&assets_, &clips_, &host_, &speaker_, &painter_}, stageSize_.width, stageSize_.height, seed),
      viewport_(stageSize_, window) {
    js::host::setGameListId(options_.settings.qortaGameListId.c_str());
    options_.afterLevelArt = [this](std::function<void()> open) {
        waitingScreen_ = std::move(open);
        if (js::downloads::hasLevelArt()) std::exchange(waitingScreen_, nullptr)();
    };
}

void BrowserGame::startWhenPossible() {
    // Without a loading screen the menu comes at once, and its art must be there.
    const std::optional<kibbo::SiteBranding>& branding = options_.settings.siteBranding;
    if (started_ || (branding && branding->noPreloader && !loadProgress().isComplete())) return;
    started_ = true;
    kibbo::startGame(runtime_, options_);
}

int BrowserGame::tick(double elapsedMs) {
    startWhenPossible();
    if (loadProgress().isComplete()) host_.serveRequests();
    if (waitingScreen_ && active_ && js::downloads::hasLevelArt()) {
        const engine::Dispatch dispatch;
        std::exchange(waitingScreen_, nullptr)();
    }

    // The game hears of the focus only once it is there, after the loading screen: it is told of a loss from before.
    if (kibbo::Game::iAm && !toldOfFocus_) {
        toldOfFocus_ = true;
        if (!active_) runtime_.setActive(false);
    }

    // While frames stand still, only this shows what a timer has changed.
    if (runtime_.stage().frameRate() < 1 && runtime_.idleTime().value_or(INFINITY) <= elapsedMs) stale_ = true;
    followRealTime(runtime_, elapsedMs);

    const int cursor = !host_.pointerIsVisible() ? noCursor : runtime_.stage().wantsHandCursor() ? handCursor : 0;
    return (kibbo::Game::iAm ? hasMenu : 0) | (waitingScreen_ || !started_ ? waitsForArt : 0) | cursor;
}

void BrowserGame::draw() {
    if (!picture_ || (!stale_ && drawnFrame_ == runtime_.frameCount())) return;
    stale_ = false;
    drawnFrame_ = runtime_.frameCount();
    const std::vector<engine::PixelRect> areas = renderer_->render(runtime_.stage(), *picture_, viewport_.view());
    canvas_->show(areas);
}

int BrowserGame::nextEntry() const {
    return kibbo::Game::iAm ? kibbo::Game::iAm->numberLevel : 0;
}

void BrowserGame::resize(Size window) {
    viewport_ = {stageSize_, window};
    renderer_.emplace(painter_);
    picture_ = painter_.makeSurface(viewport_.area.width, viewport_.area.height);
    canvas_.emplace(viewport_.area, static_cast<const PageSurface&>(*picture_).image());
    stale_ = true;
}

engine::Stage* BrowserGame::stageForInput() {
    stale_ = true;
    return waitingScreen_ ? nullptr : &runtime_.stage();
}

void BrowserGame::pointerMove(engine::Point to, bool isFinger) {
    engine::Stage* stage = stageForInput();
    if (stage && (!isFinger || stage->pointerIsDown())) stage->pointerMove(viewport_.toStage(to));
}

void BrowserGame::pointerDown(engine::Point at) {
    // Scenery reaches under the bars, where nothing is to be pressed.
    engine::Stage* stage = stageForInput();
    if (stage && viewport_.area.rect().contains(at)) stage->pointerDown(viewport_.toStage(at));
}

void BrowserGame::pointerUp(engine::Point at, bool isFinger) {
    if (!runtime_.stage().pointerIsDown()) return;
    stale_ = true;
    runtime_.stage().pointerUp(viewport_.toStage(at));
    if (isFinger) pointerLeave();
}

void BrowserGame::pointerLeave() {
    stale_ = true;
    runtime_.stage().pointerLeave();
}

void BrowserGame::key(const engine::KeyboardEvent& stroke, bool pressed) {
    engine::Stage* stage = stageForInput();
    if (!stage) return;
    if (!options_.isWebLayout && stroke.keyCode == engine::key::ESCAPE) {
        // Before the menu nothing listens to a phone's back key, and it would end the game.
        if (pressed && kibbo::Game::iAm) runtime_.pressBackKey();
    } else if (pressed) {
        stage->keyDown(stroke);
    } else {
        stage->keyUp(stroke);
    }
}

void BrowserGame::setActive(bool active) {
    stale_ = true;
    if (std::exchange(active_, active) != active) runtime_.setActive(active);
}

}  // namespace platform
