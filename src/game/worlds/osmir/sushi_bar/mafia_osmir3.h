#pragma once

#include "game/characters/character_other.h"

namespace kibbo {

/// A gangster of the sushi bar. Disturb one and the whole gang opens fire; rolls and lamps wear them down, and the
/// fall of the last one starts the finale.
class MafiaOsmir3 : public CharacterOther {
public:
    /// Dispatched on the world.
    static constexpr EventType<> BEGIN_SHOOTING{"beginShooting"};

    /// The tag ends in his number, 1 to 4.
    explicit MafiaOsmir3(std::string_view tag);

    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;
    void die(PhysicsMovie* killer, const std::string& sound = {}) override;

    bool hasLampAnim = false;  ///< he ends up wearing the lamp that falls on him
    int kDamage = 0;           ///< wounds received

protected:
    void setEventListeners(bool on) override;

private:
    void showWounds(int count);
    void raiseAlarm();
    void onBeginShooting() { setState(_SHOOT); }
    bool isGangBeaten() const;
};

}  // namespace kibbo
