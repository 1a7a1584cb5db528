/*
 * Adds up the knocks on a hanging lamp and tears it loose when they reach TEARING_DAMAGE.
 * onContactMe is the way in: it counts the knock first, and then either lets a fallen lamp strike
 * a character or checks whether a hanging one must fall. fallen_ divides these two stages, and
 * showDamage chooses the picture by it.
 */
#include "game/worlds/osmir/sushi_bar/lamp_osmir3.h"

#include <algorithm>

#include "game/frame/my_func.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/platforms/pinned_bodies.h"
#include "game/worlds/osmir/sushi_bar/clip_scripts.h"
#include "game/worlds/osmir/sushi_bar/mafia_osmir3.h"

namespace kibbo {
namespace {

constexpr Point CORD{0, -220};

// Metres a second along either axis, of the lamp and what it meets together.
constexpr double KNOCK_SPEED = 1;
constexpr double HARD_SPEED = 5;
constexpr double KICK_SPEED = 10;

constexpr double DAMAGE_PER_SPEED = 0.1;
constexpr double TEARING_DAMAGE = 3;
constexpr double SOUND_PAUSE_MS = 500;
constexpr double EVEN_CHANCE = 0.5;

// The values are frame numbers of in_mc, and their order matters: from CRUMPLED on, showDamage
// changes the picture no more.
enum Picture { WHOLE = 1, DENTED, FALLEN, CRUMPLED, BURST };

}  // namespace

LampOsmir3::LampOsmir3(std::string_view tag) : ItemThrow(tag), in_mc(myMC->clip("in_mc")) {
    setClassGeneral<PhysicsSwing>();
    myRestitution = 0.3;
    myFriction = 10;
    pushMe = false;
    speedK = 1.5;
    in_mc->gotoAndStop(WHOLE);
}

void LampOsmir3::createMyObject() {
    ItemThrow::createMyObject();
    start_ = position();
    createPin(start_ + CORD);
}

void LampOsmir3::onContactMe(PhysicsMovie* other, EventAddContact&, bool) {
    const Point combined = velocity() + other->velocity();
    const double fastest = std::max(std::abs(combined.x), std::abs(combined.y));
    const bool kick = fastest > KICK_SPEED;
    // A combined velocity of (3, 4) has 4 on its faster axis, which is a knock but no kick, and
    // adds 0.1 * 5 = 0.5 damage; six of these tear the lamp off.
    if (fastest > KNOCK_SPEED) takeKnock(combined.length(), kick);

    if (fallen_) {
        if (fastest > HARD_SPEED && other->isFamily<CharacterOther>()) strike(*other);
    } else if (damage_ >= TEARING_DAMAGE) {
        tearLoose();
        // takeKnock chose the dent while the lamp still hung; with fallen_ now set, this call
        // chooses a picture of the fallen lamp.
        showDamage(kick);
    }
}

void LampOsmir3::takeKnock(double speed, bool kick) {
    if (kick || !lastSoundMs_ || now() - *lastSoundMs_ > SOUND_PAUSE_MS) {
        lastSoundMs_ = now();
        playSoundHere(kick ? "ball_kick" : "ball_hand");
    }
    damage_ += DAMAGE_PER_SPEED * speed;
    showDamage(kick);
}

void LampOsmir3::showDamage(bool kick) {
    if (!fallen_) return in_mc->gotoAndStop(DENTED);
    if (in_mc->currentFrame() >= CRUMPLED) return;
    const auto heads = [] { return runtime().random.fraction() < EVEN_CHANCE; };
    // A kick gives FALLEN in half the cases and CRUMPLED or BURST in a quarter each; a weaker
    // knock leaves it at FALLEN.
    in_mc->gotoAndStop(!kick || !heads() ? FALLEN : heads() ? CRUMPLED : BURST);
}

void LampOsmir3::tearLoose() {
    const Point pin = start_ + CORD;
    const ElementRecord record{
        "j3_lamp_cotton_anim",
        {{"x", MyFunc::numberText(pin.x)}, {"y", MyFunc::numberText(pin.y)}, {"scaleX", x() > start_.x ? "-1" : "1"}}};
    PhysicsMovie* cord = physWorld->addPhysMovie(record, true);
    cord->myAddMeInXml = false;
    playFromRandomStart(*cord->myMC->clip("in_mc"));
    removePin();
    fallen_ = true;
}

void LampOsmir3::strike(PhysicsMovie& victim) {
    victim.die(this);
    const auto* gangster = dynamic_cast<MafiaOsmir3*>(&victim);
    // Only a gangster with the lamp animation uses the lamp up, since he wears it from then on;
    // after another victim it stays in play.
    if (!gangster || !gangster->hasLampAnim) return;
    removeOnlyPhysics();
    visible = false;
}

}  // namespace kibbo
