/*
 * Turns contacts into sounds, with one rule for stone on stone and another for ground. Both go
 * through playImpact, which stamps the time they share, so a recent rub also holds back a thud.
 */
#include "game/mechanisms/blocks/stone.h"

#include "game/mechanisms/blocks/impact_sound.h"
#include "game/mechanisms/morphs/physics_morph.h"
#include "game/mechanisms/platforms/pinned_bodies.h"
#include "game/mechanisms/solids/physics_char_not_through.h"

namespace kibbo {
namespace {

// Metres a second.
constexpr double RUBBING_SPEED = 4;
constexpr double FALLING_SPEED = 1.5;
constexpr double GROUND_SPEED = 1;

constexpr int RUBBING_SOUNDS = 3;
constexpr double THUD_GAP_MS = 500;
constexpr double SOFTEST_THUD = 0.5;

double fasterAxis(Point velocity) {
    return std::max(std::abs(velocity.x), std::abs(velocity.y));
}

bool isGround(const PhysicsMovie& element) {
    return element.isFamily<PhysicsMovie>() || element.isFamily<PhysicsCharNotThrough>() ||
           element.isFamily<PhysicsMorph>() || element.isFamily<PhysicsSwing>();
}

}  // namespace

Stone::Stone(std::string_view tag) : PhysicsMovie(tag) {
    jumpingThrough = false;
}

void Stone::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    setContactListeners(on);
}

void Stone::onContactMe(PhysicsMovie* other, EventAddContact&, bool) {
    const double silenceMs = now() - lastImpactMs_;
    const Point own = velocity();
    if (other->isFamily<Stone>()) {
        // Speed is the larger of the two axes, not the length of the vector: (3, 3) stays silent
        // although it is about 4.2 long. Contacts in the same millisecond give one rub.
        if (fasterAxis(own) <= RUBBING_SPEED || silenceMs <= 0) return;
        // The counter cycles through rock_fray1, 2 and 3, then starts at 1 again.
        playImpact("rock_fray" + std::to_string(rubs_++ % RUBBING_SOUNDS + 1), impactVolume(fasterAxis(own)));
    } else if (isGround(*other) && silenceMs > THUD_GAP_MS) {
        // Silent only if both are slow, so ground that moves faster than 1 also thuds against a
        // resting stone.
        if (std::abs(own.y) <= FALLING_SPEED && fasterAxis(other->velocity()) <= GROUND_SPEED) return;
        // Such a resting stone would get volume 0 from its own fall; the floor of 0.5 holds up to
        // 2.25 m/s, where the root divided by 3 reaches it.
        playImpact("rock_fall_ground", std::max(SOFTEST_THUD, impactVolume(own.y)));
    }
}

void Stone::playImpact(const std::string& sound, double volume) {
    playSoundHere(withVolume(sound, volume));
    lastImpactMs_ = now();
}

}  // namespace kibbo
