/*
 * Turns a physics contact into an event that names the elements on both sides, and lets elements
 * decide whether two shapes collide. Both look up the element through the body, which may have
 * none.
 */
#include "game/level/contacts.h"

#include "game/characters/angry_dog.h"
#include "game/characters/character_other.h"
#include "game/characters/heroes/character_hero.h"
#include "game/mechanisms/conveyors/physics_conveyour.h"

namespace kibbo {
namespace {

/// The families whose elements may refuse a collision. The dog is one of them, though it is no `CharacterOther` to
/// the heroes.
bool isCharacterLike(const PhysicsMovie& element) {
    return element.isFamily<CharacterHero>() || element.isFamily<AngryDog>() || element.isFamily<CharacterOther>() ||
           element.isFamily<PhysicsConveyour>();
}

}  // namespace

EventAddContact::EventAddContact(const physics::ContactPoint& contact)
    : point(contact),
      indexEvent(contact.phase == physics::ContactPhase::Removed ? CONTACT_DEL : CONTACT_ADD),
      data1(elementOf(contact.first->body())),
      data2(elementOf(contact.second->body())) {}

void EventAddContact::turn() {
    std::swap(data1, data2);
    std::swap(point.first, point.second);
    // A normal of (0, 1) from A to B becomes (0, -1) from B to A.
    point.normal = -point.normal;
}

bool SpecialContactFilter::ShouldCollide(physics::Shape& a, physics::Shape& b) {
    PhysicsMovie* first = elementOf(a.body());
    PhysicsMovie* second = elementOf(b.body());
    // A body without an element collides with everything.
    if (!first || !second) return true;
    // The first character-like side decides alone: if both are, the second is not asked. It
    // receives the shape of the other side.
    if (isCharacterLike(*first)) return first->ShouldCollide(second, &b, first);
    if (isCharacterLike(*second)) return second->ShouldCollide(first, &a, second);
    return true;
}

}  // namespace kibbo
