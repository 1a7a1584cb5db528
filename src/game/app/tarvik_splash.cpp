/*
 * Plays a logo clip over the stage and gives control back when it is done. Switching the listeners
 * on fits the clips to the stage and sets the splash's own frame rate. The script on the logo's
 * last frame leads to `onLogoEnd`, which holds that frame for `timeShowLogo`; `finish` then
 * restores the old rate, removes the splash and calls `onEnd`.
 */
#include "game/app/tarvik_splash.h"

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/app/settings.h"

namespace kibbo {
namespace {

constexpr double SPLASH_FRAME_RATE = 40;
/// Whoever shows the splash may set a frame rate right afterwards, so it is set once more on this frame.
constexpr int RATE_FRAME = 3;

}  // namespace

TarvikSplash::TarvikSplash(Options options)
    : options_(std::move(options)),
      splash_mc(addChild(makeClip("Tarvik_Splash"))),
      logo_mc(splash_mc->clip("logo_mc")) {
    if (options_.backdrop) addChildAt(options_.backdrop, 0);
    setButtonMode(options_.clickable);
    mouseChildren = !options_.clickable;
}

void TarvikSplash::setEventListeners(bool on) {
    Base::setEventListeners(on);
    addRemFrameScript(logo_mc, RATE_FRAME, on, [this] { stage()->setFrameRate(SPLASH_FRAME_RATE); });
    addRemFrameScript(logo_mc, logo_mc->totalFrames(), on, [this] { onLogoEnd(); });
    if (!on) return;
    fitToStage();
    // Read before the next line changes it: in the other order `finish` would restore the splash's
    // own 40.
    fps_ = stage()->frameRate();
    stage()->setFrameRate(SPLASH_FRAME_RATE);
}

void TarvikSplash::fitToStage() {
    const Point stretch{stage()->stageWidth() / DESIGN_WIDTH, stage()->stageHeight() / DESIGN_HEIGHT};
    DisplayObject* back_mc = splash_mc->child("back_mc");
    back_mc->setAlpha(options_.backdropAlpha);
    back_mc->setWidth(stage()->stageWidth());
    back_mc->setHeight(stage()->stageHeight());
    logo_mc->setScale(std::min(stretch.x, stretch.y));
    // The position stretches on each axis, the scale by the smaller factor, so the logo keeps its
    // proportions: factors 1.5 and 1.2 give scale 1.2.
    logo_mc->setPosition({logo_mc->x() * stretch.x, logo_mc->y() * stretch.y});
}

void TarvikSplash::onMyBtnClick(DisplayObject*) {
    if (options_.clickable) Game::goToLink(Game::settings().makerSite);
}

void TarvikSplash::onLogoEnd() {
    options_.clickable = false;
    logo_mc->stop();
    funcLater([this] { finish(); }, options_.timeShowLogo);
}

void TarvikSplash::finish() {
    runtime().stage().setFrameRate(fps_);
    removeMe();
    if (options_.onEnd) options_.onEnd();
}

}  // namespace kibbo
