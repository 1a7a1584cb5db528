#pragma once

#include "game/characters/character.h"

namespace kibbo {

class CharacterHero;

/// A character that the player does not command.
class CharacterOther : public Character {
public:
    using Character::Character;

    static constexpr std::string_view _CATCH = "catch";

    virtual void afterCatch(CharacterHero* /*hero*/) {}
    virtual void showAngry(CharacterHero* /*hero*/) {}

    bool heKills = true;           ///< it catches a hero who touches it; else it only gets angry
    bool jumpWhenIamAngry = true;  ///< a hero who angers it bounces off
};

}  // namespace kibbo
