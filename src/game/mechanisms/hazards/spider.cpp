/*
 * Runs one scuttle at a time, begun by a character's touch or by the slingshot's stone. Both ways
 * end in `setMoving`, which shows the moving frame, makes the paired frog jump and lets the last
 * frame of `in_mc` bring back the resting state.
 */
#include "game/mechanisms/hazards/spider.h"

#include "game/characters/frog.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr std::string_view SLINGSHOT_STONE = "small_stone";

}  // namespace

void Spider::setEventListeners(bool on) {
    PhysicsDontTouch::setEventListeners(on);
    setContactListeners(on);
}

void Spider::createMyObject() {
    PhysicsDontTouch::createMyObject();
    frog_ = dynamic_cast<Frog*>(physWorld->getPairById(this));
}

void Spider::onContactMe(PhysicsMovie* other, EventAddContact&, bool) {
    if (other->classS == SLINGSHOT_STONE) setMoving(true);
}

void Spider::onContactChar(PhysicsMovie* character, EventAddContact& contact, bool isAdd) {
    PhysicsDontTouch::onContactChar(character, contact, isAdd);
    setMoving(true);
}

void Spider::setMoving(bool on) {
    if (on && moving_) return;
    moving_ = on;
    myMC->gotoAndStop(on ? MOVING : RESTING);
    if (!on) return;
    move_mc = myMC->clip("in_mc");
    if (move_mc) {
        addRemFrameScript(move_mc, move_mc->totalFrames(), true, [this] {
            // Removed before the state is reset, so that the next move can add its script afresh.
            addRemFrameScript(move_mc, move_mc->totalFrames(), false);
            setMoving(false);
        });
    }
    if (frog_) frog_->jumpNow();
}

}  // namespace kibbo
