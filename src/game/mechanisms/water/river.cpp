/*
 * Reacts to stones alone: the first touch splashes, and one whose origin lies inside hit_mc dams
 * the river. Damming happens once; it changes the frame, removes the body, quietens the stream and
 * removes the partner.
 */
#include "game/mechanisms/water/river.h"

#include "game/app/game.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr std::string_view STONE = "stone";
constexpr double STREAM_X = 550;
constexpr double DAMMED_VOLUME = 0.5;

}  // namespace

River::River(std::string_view tag) : PhysicsMovie(tag) {
    hit_mc = myMC->child("hit_mc");
    // Transparent and not invisible, as it serves only as a shape for the hit test.
    if (hit_mc) hit_mc->setAlpha(0);
}

void River::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    setContactListeners(on);
    if (on) stream_ = Game::iAm->playStopLoop(true, stream_, "stream_loop", STREAM_X);
}

void River::onContactMe(PhysicsMovie* other, EventAddContact&, bool) {
    if (other->classS != STONE) return;
    // The exchange sets the flag and returns its old value, so later touches are silent.
    if (!std::exchange(hasSplashed_, true)) Game::iAm->playSound("rock_fall_water vol=0.7", other->x());
    if (isAlive && hit_mc && hit_mc->hitTestPoint(other->globalPoint())) dam(*other);
}

void River::dam(PhysicsMovie& stone) {
    isAlive = false;
    myMC->gotoAndStop(DAMMED);
    removeOnlyPhysics();
    if (stream_) {
        stream_->multVol(DAMMED_VOLUME);
        if (!Game::iAm->is_sound) stream_->setVol(0);
    }
    // Swaps their drawing order, which is possible only between children of one parent.
    if (parent() && stone.parent() == parent()) parent()->swapChildren(this, &stone);
    // Without an id the lookup would take any element at all, the ground too.
    PhysicsMovie* partner = id ? physWorld->getPairById(this) : nullptr;
    if (partner) partner->removeMovie();
}

}  // namespace kibbo
