/*
 * Runs the fades of a level and the dimming of a pause with a single sheet that is created on
 * demand. Where fades are not shown, a timer replaces the tween, so the end-of-fade callback is
 * reached by either path.
 */
#include "game/level/paper.h"

#include "game/app/game.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

struct Fade {
    double fromAlpha;
    double toAlpha;
    double seconds;
    Easing easing;
    double unseenMs;  // how long it takes where the sheet is not shown
};

constexpr Fade FADE_IN{0.7, 0, 0.7, Easing::easeOutCubic, 1};
constexpr Fade WEB_FADE_OUT{0, 0.9, 0.5, Easing::easeInQuad, 300};
constexpr Fade PHONE_FADE_OUT{0.5, 0.8, 1, Easing::easeInQuad, 300};
constexpr int PHONE_LEVEL_WITH_FADES = 70;

}  // namespace

void Paper::appear(bool show, std::optional<double> timeMs) {
    const Fade& fade = show ? FADE_IN : Game::isWebLayout ? WEB_FADE_OUT : PHONE_FADE_OUT;
    prepare(world_);
    // `prepare` must come first, since it creates the sheet that `dim` works on.
    dim(isShowAlphaPaper(), fade.fromAlpha);
    if (!isShowAlphaPaper()) {
        // A requested `timeMs` is not used on this path; the wait is 1 ms for fading in and 300 ms
        // for fading out.
        runtime().clock.callLater(*this, fade.unseenMs, [this] { endFade(); });
        return;
    }
    runtime().tweens.add(*this, paper_mc,
                         {.alpha = fade.toAlpha,
                          .seconds = timeMs ? *timeMs / 1000 : fade.seconds,
                          .easing = fade.easing,
                          .onComplete = [this] { endFade(); }});
}

void Paper::prepare(Container& place) {
    if (!paper_mc) {
        paper_mc = makeClip("mc_layer");
        paper_mc->mouseChildren = false;
    }
    runtime().tweens.remove(paper_mc);
    place.addChild(paper_mc);
}

void Paper::dim(bool on, double alpha) {
    if (!paper_mc) return;
    paper_mc->visible = on;
    paper_mc->setAlpha(alpha);
}

bool Paper::isShowAlphaPaper() const {
    return Game::isWebLayout || world_.levelFonFrame() == PHONE_LEVEL_WITH_FADES;
}

void Paper::endFade() {
    // The callback runs first and in every case. If it returns true the level is gone, and the
    // short circuit keeps `world_` from being read.
    if (!onFadeEnd_() && isShowAlphaPaper() && paper_mc) std::exchange(paper_mc, nullptr)->removeFromParent();
}

}  // namespace kibbo
