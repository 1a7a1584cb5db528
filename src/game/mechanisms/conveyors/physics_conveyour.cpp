/*
 * Carries riders by setting their velocity along the belt in each frame. Contacts fill and empty
 * itemsOnMe, and onEF drives everything in that map while move_ is not 0. ShouldCollide lets
 * bodies through from below, and a timer has the pairs filtered again as they move. With
 * useTempBits, stepping on or off also changes a rider's collision bits a moment later, through
 * one pending call for each rider that the belts share.
 */
#include "game/mechanisms/conveyors/physics_conveyour.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/my_func.h"

namespace kibbo {
namespace {

constexpr double FOOT_SHARE_OF_RADIUS = 0.6;
constexpr double WALK_SHARE = 0.4;
constexpr double BITS_DELAY_SECONDS = 0.025;
constexpr PhysicsMovie::CollisionBits RIDER_BITS{GameSettings::BITS_CHAR, GameSettings::BITS_BORDER};

}  // namespace

PhysicsConveyour::PhysicsConveyour(std::string_view tag) : PhysicsMovie(tag) {
    jumpingThrough = false;
    collideMyBits = GameSettings::BITS_BORDER;
    collideMaskBits = GameSettings::BITS_ALL - GameSettings::BITS_BORDER;
    objInfoParams.add("speed", speed);
    objInfoParams.add("start", start);
    objInfoParams.add("useTempBits", useTempBits);
    objInfoParams.add("snd", snd);
}

void PhysicsConveyour::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemTimer(refilterTimer_, on);
    setContactListeners(on);
    addRemFrameTick(&PhysicsConveyour::onEF, on);
}

void PhysicsConveyour::createMyObject() {
    PhysicsMovie::createMyObject();
    setMove(start ? 1 : 0);
}

void PhysicsConveyour::contactMySwitch(bool, PhysicsSwitcher*) {
    // On and off count alike: a standing belt starts forward, and a running one goes from 1 to -1
    // or back, so a switch never stops it.
    setMove(move_ != 0 ? -move_ : 1);
}

void PhysicsConveyour::setMove(int direction) {
    move_ = direction;
    // What has fallen asleep on a standing belt would never feel its speed.
    for (const auto& [uniqueId, rider] : itemsOnMe) {
        rider->wakeUp();
        // onEF does nothing on a standing belt, so an old spin would stay in force.
        if (auto* character = dynamic_cast<Character*>(rider); character && move_ == 0) character->beltSpin.reset();
    }
    // The label follows the sign of the product: direction 1 with a speed of -3 shows "up". scaleX
    // plays no part in it.
    const double forward = move_ * speed;
    myMC->gotoAndStop(forward < 0 ? "up" : forward > 0 ? "down" : "stand");
    if (snd == 0) return;
    motor_ = Game::iAm->playStopLoop(move_ != 0, motor_, "conveyor_loop_j vol=" + MyFunc::numberText(snd), x());
}

bool PhysicsConveyour::ShouldCollide(PhysicsMovie* other, physics::Shape*, PhysicsMovie*) {
    // An upper box goes wherever its wheel goes.
    Character* character = Character::getChar(other);
    // A character is judged by a point near its foot: with a radius of 20, that lies 12 below its
    // position.
    const Point at =
        character ? character->position() + Point{0, FOOT_SHARE_OF_RADIUS * character->radius} : other->position();
    // y grows downwards, so a body at this height or lower passes through. On an unturned belt the
    // height is simply y().
    if (at.y >= y() + (at.x - x()) * std::sin(toRadians(rotation()))) return false;

    // Casting null gives null, so loose objects, like characters who are not heroes, collide from
    // here on.
    const auto* hero = dynamic_cast<CharacterHero*>(character);
    // A rider who walks on the belt turns its wheel too; the refilter tick must not let it drop through.
    if (!hero || isOnMe(hero)) return true;
    // One who walks along the floor against the belt's facing passes its foot instead of tripping over it.
    return hero->aBody && (hero->aBody->angularVelocity() * scaleX() <= 0 || !hero->myGrounds1());
}

void PhysicsConveyour::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    Character* character = Character::getChar(other);
    PhysicsMovie& rider = character ? *character : *other;
    // A new contact whose normal points down takes the rider on. Any other new contact, and the
    // end of any contact, lets it off.
    if (isAdd && contact.point.normal.y > 0) {
        takeOn(rider);
    } else {
        if (character) character->myMC->setRotation(0);
        letOff(rider);
    }
}

void PhysicsConveyour::takeOn(PhysicsMovie& rider) {
    if (isOnMe(&rider)) return;
    // Drops a change still pending from the belt it has just left, even if this belt leaves the
    // bits alone.
    cancelLater((*timeouts)[rider.uniqueId()]);
    if (useTempBits) changeBitsSoon(rider, true);
    itemsOnMe[rider.uniqueId()] = &rider;
}

void PhysicsConveyour::letOff(PhysicsMovie& rider) {
    // Must come before the erase, which would make isOnMe false. The test also spares characters
    // who touched this belt without riding it, and whose spin may come from another.
    if (auto* character = dynamic_cast<Character*>(&rider); character && isOnMe(&rider)) character->beltSpin.reset();
    itemsOnMe.erase(rider.uniqueId());
    if (useTempBits) changeBitsSoon(rider, false);
}

void PhysicsConveyour::changeBitsSoon(PhysicsMovie& rider, bool riding) {
    // The latest request wins. When a rider leaves one belt and then steps on the next within the
    // delay, the first belt's restore is cancelled before it runs, and the bits never flicker.
    CallId& pending = (*timeouts)[rider.uniqueId()];
    cancelLater(pending);
    pending = rider.funcLater([&rider, riding] { rider.setTempBits(riding, RIDER_BITS); }, BITS_DELAY_SECONDS);
}

void PhysicsConveyour::onEF() {
    if (move_ == 0) return;
    // A mirrored belt runs the other way: direction 1, speed 3 and a scaleX of -1 give -3 along
    // the axis.
    const double beltSpeed = move_ * speed * scaleX();
    const Point axis{std::cos(toRadians(rotation())), std::sin(toRadians(rotation()))};
    for (const auto& [uniqueId, rider] : itemsOnMe) {
        if (auto* character = dynamic_cast<Character*>(rider)) {
            moveCharOnMe(*character, beltSpeed, axis);
        } else {
            rider->setVelocity(axis * beltSpeed);
        }
    }
}

void PhysicsConveyour::moveCharOnMe(Character& character, double beltSpeed, Point axis) {
    character.wakeUp();
    // Walking against the belt slows the ride: a belt speed of 3 and a walking share of -2 leave
    // 1.
    const double along = beltSpeed + getCharVelocity(character);
    character.setVelocity(axis * along);
    // The wheel rolls with the carried speed, so that its grip on the belt keeps that speed rather than undoing it.
    if (!character.aBody || character.radius <= 0) return;
    // Rolling without slipping needs speed divided by radius, both in pixels. If a metre were 30
    // pixels, 3 metres a second on a radius of 15 would give 6 radians a second.
    character.beltSpin = along * PIXELS_PER_METRE / character.radius;
    character.aBody->setAngularVelocity(*character.beltSpin);
}

double PhysicsConveyour::getCharVelocity(const Character& character) const {
    return character.state() == Character::_GO ? character.speedVector.x * character.getGoSpeed() * WALK_SHARE : 0;
}

}  // namespace kibbo
