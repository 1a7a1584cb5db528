/*
 * Flies a projectile tick by tick: it moves, may land on maxY, is removed once off the screen, and
 * otherwise reports to the minigame for hits. Landing and bursting set isDone, which ends the
 * flight; a landed one lies for a while, a burst one goes when its animation ends.
 */
#include "game/minigames/cocos.h"

#include <cmath>

#include "game/app/game.h"
#include "game/frame/design_space.h"

namespace kibbo {
namespace {

constexpr double DROP = 0.01;             // pixels, by the squares of the tick's number and length
constexpr double SHORTEST_TURNING = 0.2;  // clock units: a shorter tick says too little about the direction
constexpr double LYING_WAIT = 10;         // and up to 1 more
constexpr double UNITS_PER_WAIT = 24;

}  // namespace

Cocos::Cocos(std::string_view clipClass, double launchAngle, double launchSpeed, MinigameBase& owner)
    : BaseAnimation1f(clipClass), minigame(owner), angleR(launchAngle), speed(launchSpeed) {
    staticFrame = "stand";
    showStatic();
}

void Cocos::sound(double x, std::string_view suffix) {
    if (!BOOM_SOUND->empty()) Game::iAm->playSound(*BOOM_SOUND + std::string(suffix), x);
}

void Cocos::animBoom() {
    isDone = true;
    showAnimation("boom", false);
}

void Cocos::setEventListeners(bool on) {
    BaseAnimation1f::setEventListeners(on);
    addRemFrameTick(&Cocos::onEF, on);
}

void Cocos::onEF() {
    // Hiding does not hold up the flight: a hidden projectile moves and can hit.
    if (visAfter != 0) {
        visible = now() - creationTime >= visAfter * 1000;
        if (visible) visAfter = 0;
    }
    if (disappearSoon > 0) {
        disappearSoon -= minigame.dRealFr();
        if (disappearSoon <= 0) removeMe();
    }
    if (isDone) return;

    fly();
    if (maxY && y() >= *maxY) land();
    // The top is left open, since the growing drop brings a high shot back down.
    if (x() < 0 || x() > DESIGN_WIDTH || y() > DESIGN_HEIGHT)
        removeMe();
    else if (checkMeHit)
        minigame.checkHitBullet(*this, localToGlobal());
}

Point Cocos::stepOf(double angleR, double speed, int step, double k) {
    // In tick 10 with k = 1 the drop is 100 * 0.01 = 1 pixel.
    return {speed * std::cos(angleR) * k, speed * std::sin(angleR) * k + step * step * DROP * k * k};
}

void Cocos::fly() {
    ++step;
    const double k = minigame.dRealFr();
    const Point d = stepOf(angleR, speed, step, k);
    setPosition(position() + d);
    setRotation(moveRotation && k >= SHORTEST_TURNING ? toDegrees(std::atan2(d.y, d.x)) : rotation() + selfDR);
}

void Cocos::land() {
    setY(*maxY);
    isDone = true;
    cacheAsBitmap = isStatic;
    // Between 240 and 264 clock units.
    disappearSoon = (LYING_WAIT + randomFraction()) * UNITS_PER_WAIT;
    if (!MAX_Y_SOUND->empty()) Game::iAm->playSound(*MAX_Y_SOUND, x());
}

}  // namespace kibbo
