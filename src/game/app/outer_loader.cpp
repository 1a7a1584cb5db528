#include "game/app/outer_loader.h"

#include "engine/display/stage.h"
#include "engine/host/app_events.h"
#include "game/app/c_main.h"
#include "game/app/game.h"
#include "game/app/preloader_osmir.h"

namespace kibbo {

void OuterLoader::setEventListeners(bool on) {
    Base::setEventListeners(on);
    if (!on) return;
    Game::NativeApp = &host();
    if (showsLoadingScreen_) return showLoadingScreen();
    Game::PreloaderClass = [](Container& holder) { make<PreloaderOsmir>()->holdIn(holder); };
    startMain();
}

void OuterLoader::showLoadingScreen() {
    listen(Preloader::COMPLETE, this, &OuterLoader::startMain);

    // The loading screen is drawn for the web layout, so it is shown whole, in the middle of the screen.
    const Point screen{stage()->stageWidth(), stage()->stageHeight()};
    const double scale = std::min(screen.x / DESIGN_WIDTH, screen.y / DESIGN_HEIGHT);
    const Ref<Preloader> loader = make<PreloaderOsmir>();
    loader->setScale(scale);
    loader->setPosition((screen - Point{DESIGN_WIDTH, DESIGN_HEIGHT} * scale) / 2);
    loader->setMask(loader->addChild(makeClip("GameMask")));
    loader->runInside(*this);
}

void OuterLoader::startMain() {
    addChild(make<CMain>());
    if (Preloader::isWebLayout()) return;

    // Added after the phone services' own listeners, so that the game has the last word on the frame rate.
    stage()->listen(ACTIVATE, this, [this] { onFocus(true); });
    stage()->listen(DEACTIVATE, this, [this] { onFocus(false); });
    Game::iAm->listen(Game::EVENT_ACTIVE_APP, this, &OuterLoader::stayStillInBackground);
    stage()->listen(KEY_DOWN, this, [](KeyboardEvent& event) {
        if (event.keyCode == key::BACK) Game::iAm->androidBackButton(event);
    });
}

void OuterLoader::onFocus(bool focused) {
    focused_ = focused;
    Game::iAm->onAppActivations(focused);
}

/// The wait after a win or a loss runs out in the background too, and every new screen sets the game going. That
/// screen may finish opening, so that its sounds are there to come back to.
void OuterLoader::stayStillInBackground() {
    if (focused_) return;
    funcLater(
        [this] {
            if (!focused_) Game::iAm->onAppActivations(false);
        },
        0);
}

}  // namespace kibbo
