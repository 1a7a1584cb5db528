#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

class Character;

/// The upper box of a character. It shares the character's family, though not its tag, and hands it every contact
/// and every question of the collision filter.
class CharUpRect : public PhysicsMovie {
public:
    CharUpRect(Character& owner, MovieClip* outline, physics::Body* body);

    /// The body was made by the character.
    void createMyObject() override {}
    bool ShouldCollide(PhysicsMovie* other, physics::Shape* otherShape, PhysicsMovie* mine) override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

    Character& character;

protected:
    void setEventListeners(bool on) override;
};

}  // namespace kibbo
