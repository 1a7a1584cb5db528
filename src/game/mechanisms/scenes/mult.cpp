/*
 * Plays a comic clip and hangs two hooks on it: a music fade shortly before its last frame, and
 * completion of the level at its end. `createMyObject` sets both, once it knows which clip holds
 * the frames, and dropping the listeners removes both. `stopMult` cancels only the fade.
 */
#include "game/mechanisms/scenes/mult.h"

#include "game/app/game.h"
#include "game/app/site_branding.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr double FADE_SECONDS = 3;
constexpr int FADE_FRAMES = 72;

}  // namespace

Mult::Mult(std::string_view tag) : PhysicsMovie(tag) {
    setClassGeneral<Mult>();
    objInfoParams.truncate(0);
    objInfoParams.add("mc", mc);
    startIndexForPanel = 0;
}

void Mult::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    if (on) return;
    setEndPoint(false);
    setFadePoint(false);
}

void Mult::createMyObject() {
    PhysicsMovie::createMyObject();
    framesMc = myMC->clip(mc);
    if (!framesMc) framesMc = myMC;
    setEndPoint(true);
    setFadePoint(true);
}

void Mult::stopMult() {
    framesMc->stop();
    setFadePoint(false);
}

void Mult::setEndPoint(bool on) {
    if (framesMc)
        addRemWaitingEnd(
            framesMc.get(), [this] { physWorld->onCompleteLevel(); }, on);
}

void Mult::setFadePoint(bool on) {
    if (!framesMc) return;
    // A clip of 300 frames starts the fade at frame 228, and the fade then lasts 3 seconds.
    addRemFrameScript(framesMc.get(), framesMc->totalFrames() - FADE_FRAMES, on,
                      [] { Game::iAm->musicFadeOut(FADE_SECONDS); });
}

Ref<PhysicsMovie> makeSponsoredComic(std::string_view tag) {
    const SiteBranding* branding = Game::siteBranding();
    return make<Mult>(std::string(tag) + (branding && branding->sponsor == "tesk" ? "_tesk" : ""));
}

}  // namespace kibbo
