/*
 * Filters contacts down to landings that are fast enough and far enough apart, then picks the
 * sound and volume from the vertical speed.
 */
#include "game/mechanisms/blocks/wood_block.h"

#include "game/characters/character_other.h"
#include "game/mechanisms/blocks/impact_sound.h"

namespace kibbo {
namespace {

// For a unit normal this allows about 26 degrees of tilt from the vertical.
constexpr double LANDING_NORMAL_Y = -0.9;
constexpr double KNOCK_GAP_MS = 100;

// Metres a second.
constexpr double AUDIBLE_SPEED = 1;
constexpr double HARD_SPEED = 2;

}  // namespace

void WoodBlock::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    setContactListeners(on);
}

void WoodBlock::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool) {
    const bool lands = contact.point.normal.y < LANDING_NORMAL_Y || other->isFamily<CharacterOther>();
    const double fall = velocity().y;
    if (!lands || std::abs(fall) <= AUDIBLE_SPEED || now() - lastKnockMs_ <= KNOCK_GAP_MS) return;
    // The sign matters for the sound but not for the volume: 3 gives wood_box_fall and -3 gives
    // wood_box_fall2, both at about 0.58.
    playSoundHere(withVolume(fall > HARD_SPEED ? "wood_box_fall" : "wood_box_fall2", impactVolume(fall)));
    lastKnockMs_ = now();
}

}  // namespace kibbo
