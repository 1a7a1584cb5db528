/*
 * Breaks a flying stone on contact: its body goes, while the picture stays as a splat up to 1.3
 * times as large. Contacts before the shot, while it is hidden, do nothing.
 */
#include "game/mechanisms/throwing/sling_shot_stone.h"

namespace kibbo {
namespace {

constexpr int BROKEN_FRAME = 2;
constexpr double WIDEST_SPLAT = 1.3;

}  // namespace

void SlingShotStone::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    setContactListeners(on);
}

void SlingShotStone::createMyObject() {
    PhysicsMovie::createMyObject();
    // A fast stone could otherwise pass through a thin body between two physics steps.
    aBody->setBullet(true);
}

void SlingShotStone::onContactMe(PhysicsMovie*, EventAddContact&, bool) {
    if (!visible) return;
    removeOnlyPhysics();
    if (MovieClip* picture = myMC->clip("in_mc")) picture->gotoAndStop(BROKEN_FRAME);
    playSoundHere("hit_apple");
    setScale(scaleX() * runtime().random.between(1, WIDEST_SPLAT));
}

}  // namespace kibbo
