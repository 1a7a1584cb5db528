/*
 * Sorts a roll's contacts by its speed: above SMASH_SPEED the base class handles the hit, while a
 * slower bounce makes a sound and restarts restTimer_, whose checkRest takes the body away once
 * the roll has slowed down.
 */
#include "game/worlds/osmir/sushi_bar/roll_osmir3.h"

namespace kibbo {
namespace {

// Metres a second.
constexpr double RESTING_SPEED = 1;
constexpr double AUDIBLE_SPEED = 1.5;
constexpr double SMASH_SPEED = 13;

constexpr double SOUND_PAUSE_MS = 500;

}  // namespace

void RollOsmir3::setEventListeners(bool on) {
    SlingShotStone::setEventListeners(on);
    // The timer's callback uses this roll, so it is not left running once the listeners are gone.
    if (!on) restTimer_.stop();
}

void RollOsmir3::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    const double speed = velocity().length();
    // For half a second after a bounce's sound all contacts end here, and so do not put off the
    // rest check.
    if (speed <= AUDIBLE_SPEED || (lastSoundMs_ && now() - *lastSoundMs_ <= SOUND_PAUSE_MS)) return;
    if (speed > SMASH_SPEED) {
        setRotation(runtime().random.between(0, 360));
        SlingShotStone::onContactMe(other, contact, isAdd);
        restTimer_.stop();
    } else {
        playSoundHere("fall_banana vol=1");
        lastSoundMs_ = now();
        restTimer_.restart();
    }
}

void RollOsmir3::checkRest() {
    if (velocity().length() > RESTING_SPEED) return restTimer_.restart();
    removeOnlyPhysics();
    superCacheBitmap(this);
}

}  // namespace kibbo
