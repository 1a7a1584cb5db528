/*
 * Throws up whatever lands on it while it is on. `onContactMe` picks out real landings, `bounce`
 * replaces the jumper's velocity, and a character is then put into a new flight. Where `onOff` is
 * set, a click flips `isOn`, which decides whether landings count; `onOff` must be set before the
 * listeners go on, since the pointer is taken up there.
 */
#include "game/mechanisms/jumping/physics_trampoline.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr double LANDING_NORMAL_Y = 0.7;
constexpr double SOUND_GAP_MS = 50;
constexpr Filter HOVER_GLOW = Filter::glow(0xFFFFFF, 1, 8, 3);

// Metres a second.
constexpr Point LAUNCH{1.8, -13.5};
constexpr double STILL_SPEED = 0.1;

}  // namespace

void PhysicsTrampoline::clickableInFirstPart(PhysicsTrampoline& trampoline) {
    trampoline.onOff = Game::partNo == 1;
}

PhysicsTrampoline::PhysicsTrampoline(std::string_view tag) : PhysicsMovie(tag), in_mc(myMC->clip("in_mc")) {
    objInfoParams.add("isOn", isOn);
    objInfoParams.add("jumpSnd", jumpSnd);
    myFixedRotation = true;
    collideMyBits = GameSettings::BITS_UMBRELLA;
    // The subtraction clears the bus bit out of the full mask, so the mask leaves out that one
    // category.
    collideMaskBits = GameSettings::BITS_ALL - GameSettings::BITS_BUS;
}

void PhysicsTrampoline::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    setContactListeners(on);
    // One that is not clicked takes no pointer at all, so that a click on it walks or jumps as if it were not there.
    if (!onOff) return;
    setMouseEnbl(true);
    addRemOverOutSetter(this, on);  // the heroes' hint then says that a click switches it
    addRemEvList(
        this, MOUSE_OVER, [this] { filters = {HOVER_GLOW}; }, on);
    addRemEvList(
        this, MOUSE_OUT, [this] { filters.clear(); }, on);
    if (on) setButtonMode(true);
}

void PhysicsTrampoline::createMyObject() {
    PhysicsMovie::createMyObject();
    if (isOn || !in_mc) return;
    in_mc->gotoAndStop("off");
    // Goes straight to the end of the shutting animation, so that one which starts off is seen
    // already shut.
    if (auto* shutting = dynamic_cast<MovieClip*>(in_mc->childAt(0))) shutting->gotoAndStop(shutting->totalFrames());
}

void PhysicsTrampoline::mouseDown() {
    if (!onOff) return PhysicsMovie::mouseDown();
    isOn = !isOn;
    if (in_mc) in_mc->gotoAndStop(isOn ? "on" : "off");
    playSoundHere("caterpillar_transform");
    if (isOn) physWorld->dispatchEvent(EVENT_ON, TextEvent(id ? std::to_string(*id) : "NaN"));
}

void PhysicsTrampoline::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    // A normal of 0.7 or more admits surfaces up to about 45 degrees from level, which leaves out
    // touches at the side. A body with no vertical speed is not landing and gets no bounce.
    if (!isAdd || !isOn || contact.point.normal.y < LANDING_NORMAL_Y || other->velocity().y == 0) return;
    Character* character = Character::getChar(other);
    bounce(character ? *character : *other);
    if (character) {
        if (character->rectBody) character->rectBody->setLinearVelocity({});
        // By way of another state, so that a flight begins afresh.
        character->setState(character->isFamily<CharacterHero>() ? Character::_STAND : Character::_FLY_DOWN);
        character->setState(Character::_FLY);
    }
    if (in_mc) in_mc->gotoAndPlay("press");
    playBounce();
}

void PhysicsTrampoline::bounce(PhysicsMovie& jumper) {
    // A jumper that is almost still goes right: at -0.05 the side is 1, at -0.5 it is -1.
    sideX = jumper.velocity().x > -STILL_SPEED ? 1 : -1;
    Point launch{sideX * LAUNCH.x, LAUNCH.y * kPower};
    // A tilted trampoline throws along its own normal, and the sideways part of `LAUNCH` is
    // dropped. At 30 degrees and `kPower` 1 the launch is (6.75, -11.7) metres a second.
    if (const double tilt = toRadians(rotation()); tilt != 0)
        launch = Point{-std::sin(tilt), std::cos(tilt)} * launch.y;

    physics::Body& body = *jumper.aBody;
    jumper.wakeUp();
    body.setLinearVelocity({});
    // With the velocity cleared first, an impulse of mass times `launch` leaves exactly `launch`,
    // whatever the jumper weighed or how fast it fell.
    body.applyImpulse(launch * jumper.myMass(), body.worldCentre());
}

void PhysicsTrampoline::playBounce() {
    // Several contacts within 50 ms share one sound; the bounces themselves are not held back.
    if (now() - lastSoundMs_ <= SOUND_GAP_MS) return;
    lastSoundMs_ = now();
    if (!isNone(jumpSnd)) playSoundHere(jumpSnd == "1" ? "caterpillar_jump" : jumpSnd);
}

}  // namespace kibbo
