/*
 * Keeps a list of the elements standing on the lift and swaps their collision bits while it moves.
 * Contacts add riders at once and remove them after a delay; `changeMove` switches the bits of the
 * whole list when the movement changes.
 */
#include "game/mechanisms/lifts/specail_movement_lift.h"

#include "game/characters/char_up_rect.h"
#include "game/characters/character.h"

namespace kibbo {

void SpecailMovementLift::createMyObject() {
    // The bits must be set before the base creates the body.
    if (throughWalls) {
        collideMyBits = GameSettings::BITS_BORDER;
        collideMaskBits = GameSettings::BITS_CHAR;
    }
    PhysicsLift::createMyObject();
}

void SpecailMovementLift::changeMove(double move) {
    const double before = Move();
    PhysicsLift::changeMove(move);
    if (!throughWalls || Move() == before) return;
    for (const auto& [uid, rider] : itemsOnMe) rider->setTempBits(move != 0, RIDER_BITS);
}

void SpecailMovementLift::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    PhysicsMovie* element = other;
    // A character may touch with its separate box; the rider to record is the character behind it.
    if (auto* box = dynamic_cast<CharUpRect*>(other)) element = &box->character;
    if (isAdd && contact.point.normal.y > 0) {
        addItemOnMe(element);
    } else {
        scheduleRemoval(element);
    }
    PhysicsLift::onContactMe(other, contact, isAdd);
}

void SpecailMovementLift::addItemOnMe(PhysicsMovie* element) {
    if (const auto pending = timeouts->find(element->uniqueId()); pending != timeouts->end()) {
        // Contact came back in time, so the waiting removal must not drop the rider.
        cancelLater(pending->second);
        timeouts->erase(pending);
    }
    itemsOnMe[element->uniqueId()] = element;
    if (throughWalls && Move() != 0) element->setTempBits(true, RIDER_BITS);
}

void SpecailMovementLift::scheduleRemoval(PhysicsMovie* element) {
    CallId& pending = (*timeouts)[element->uniqueId()];
    // A repeated loss of contact starts the delay of 0.5 seconds afresh.
    cancelLater(pending);
    pending = funcLater(
        [this, element] {
            timeouts->erase(element->uniqueId());
            delItemOnMeNow(element);
        },
        LEAVES_AFTER_S);
}

void SpecailMovementLift::delItemOnMeNow(PhysicsMovie* element) {
    // A rider that loses contact on the way stays listed, so that `changeMove` can still restore
    // its bits.
    if (Move() != 0) return;
    element->setTempBits(false);
    itemsOnMe.erase(element->uniqueId());
}

}  // namespace kibbo
