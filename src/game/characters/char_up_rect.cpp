/*
 * Lets the second body of a character answer to the physics world in its owner's name. Questions
 * of the filter go to the owner with this box as `mine`, which is how the owner tells the box from
 * the wheel.
 */
#include "game/characters/char_up_rect.h"

#include "game/characters/character.h"

namespace kibbo {

CharUpRect::CharUpRect(Character& owner, MovieClip* outline, physics::Body* body) : PhysicsMovie({}), character(owner) {
    classS = "CharUpRect";
    setClassGeneral(owner.classGeneral());
    myAddMeInXml = false;
    switcher_contact_mc = myMC = addChild(outline);
    setMouseEnbl(false);
    setPosition(owner.position());
    aBody = body;
    aBody->userData = static_cast<PhysicsMovie*>(this);
}

void CharUpRect::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    setContactListeners(on);
}

bool CharUpRect::ShouldCollide(PhysicsMovie* other, physics::Shape* otherShape, PhysicsMovie*) {
    return character.ShouldCollide(other, otherShape, this);
}

void CharUpRect::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    // A killed owner hears of no more contacts through its box, though the filter still asks it.
    if (character.state() != "killed") character.onContactMe(other, contact, isAdd);
}

}  // namespace kibbo
