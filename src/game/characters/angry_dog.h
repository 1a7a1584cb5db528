#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/characters/character_other.h"

namespace kibbo {

/// A dog who goes for the other characters, never for the heroes: whoever comes near on its floor dies of it. It can
/// press switches, and it jumps up onto its plate from below. It is a family of its own: the collision filter asks it
/// as a character, but the heroes do not count it as one of the others.
class AngryDog : public CharacterOther {
public:
    explicit AngryDog(std::string_view tag);

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

    /// The leap at the first character that it kills.
    void jumpToChar(Character* character);
    /// Barks, with one of its two jumps.
    void playGav();
    void jumpToSide(bool right, double k = 1);

    // Attributes.
    bool jump1Up = true;              ///< it jumps up to its plate
    std::string plateS = "t4_plate";  ///< the tag of its plate, which has its id
    double dist = 200;                ///< pixels: how near a character on its floor must come

protected:
    void onEF() override;
    bool shouldKill(PhysicsMovie* /*other*/) override { return false; }

private:
    void attackNear();
    void jumpToPlate();

    PhysicsMovie* plate_ = nullptr;
    std::vector<CharacterOther*> prey_;
    bool hasJumpedAtOne_ = false;
    std::optional<double> lastLandingMs_;
};

}  // namespace kibbo
