/*
 * Stores a step in pixels and applies it to the body in every frame; while the grip is on, one
 * touching element gets the same speed. `moveByControl` only records the step, and `onEF` turns it
 * into velocity, position and sound. Contacts and `on_off` both lead to `checkPartner`, which sets
 * the `partnerContact` flag that `onEF` reads before it carries the load.
 */
#include "game/mechanisms/lifts/physics_moved_by.h"

#include "game/app/game.h"
#include "game/characters/character.h"
#include "game/frame/my_func.h"

namespace kibbo {
namespace {

constexpr double SPEED_PER_MOVE = 2;   // metres a second for each pixel a frame
constexpr double GRIP_GRACE_S = 0.02;  // a gap between contact points this short does not drop the load
constexpr double MIDDLE_OF_FIELD = 325;

}  // namespace

PhysicsMovedBy::PhysicsMovedBy(std::string_view tag) : PhysicsMovie(tag) {
    myFixedRotation = true;
    objInfoParams.add("sndMove", sndMove);
}

void PhysicsMovedBy::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&PhysicsMovedBy::onEF, on);
    // Zeroes the step on attaching and on detaching alike, so that no earlier step carries on. The
    // call is virtual: a lift answers it with `setMove(0)`.
    moveByControl(0, 0);
    setContactListeners(on);
}

void PhysicsMovedBy::createMyObject() {
    PhysicsMovie::createMyObject();
    if (sndMove == "1") sndMove = "chain_lift_loop";
}

void PhysicsMovedBy::playStopLoopSound(bool on) {
    if (!isNone(sndMove)) moveLoop_ = Game::iAm->playStopLoop(on, moveLoop_, sndMove, x());
}

void PhysicsMovedBy::moveByControl(double dx, double dy) {
    _MoveX = dx;
    _MoveY = dy;
}

void PhysicsMovedBy::onEF() {
    const Point move{_MoveX, _MoveY};
    // Even a zero step leaves an upward speed of 0.312, or gravity would make the device sag. A
    // step of 3 down gives 3 * 2 - 0.312 = 5.688.
    const Point speed = move * SPEED_PER_MOVE - Point{0, HOVER_SPEED};
    setVelocity(speed);
    setPos(position() + move, std::nullopt, Game::isWebLayout);
    if (move != Point{}) wakeUp();
    playStopLoopSound(move != Point{});
    if (partnerContact) carryPartner(speed);
}

void PhysicsMovedBy::carryPartner(Point speed) {
    partnerObj->setVelocity(speed);
    if (auto* character = dynamic_cast<Character*>(partnerObj); character && character->rectBody)
        character->rectBody->setLinearVelocity(speed);
    // y grows downwards, so a negative step means up. On other ways the load gets only the speed,
    // unless `moveImmidiately` is set.
    if (_MoveY < 0 || moveImmidiately) partnerObj->setPos(partnerObj->position() + Point{_MoveX, _MoveY});
}

void PhysicsMovedBy::on_off() {
    isOn = !isOn;
    if (MovieClip* in_mc = myMC->clip("in_mc")) in_mc->gotoAndStop(isOn ? "on" : "off");
    if (!isNone(sndOn)) onLoop_ = Game::iAm->playStopLoop(isOn, onLoop_, sndOn, MIDDLE_OF_FIELD);
    checkPartner();
}

void PhysicsMovedBy::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    PhysicsMovie::onContactMe(other, contact, isAdd);
    if (!MyFunc::hasArrElement(partner, other->classS)) return;
    partnerObj = other;
    partnerPhysContact = isAdd;
    // At most one delayed check waits. Until it runs, `partnerContact` stays true although
    // `partnerPhysContact` is already false.
    cancelLater(partnerCheck_);
    if (isAdd) {
        checkPartner();
    } else {
        partnerCheck_ = funcLater([this] { checkPartner(); }, GRIP_GRACE_S);
    }
}

void PhysicsMovedBy::checkPartner() {
    partnerContact = isOn && partnerPhysContact;
    if (partnerObj) partnerObj->contactMySwitch(partnerContact, nullptr);
}

}  // namespace kibbo
