#pragma once

#include <set>

#include "game/characters/character.h"
#include "game/frame/sound_fabric.h"

namespace kibbo {

class CharacterHero;

/// The old carter and his donkey, who will not set off without apples. Once they have them they drive out of the
/// picture, and give the heroes a lift.
class DonkeyWaggonOsmir6 : public Character {
public:
    explicit DonkeyWaggonOsmir6(std::string_view tag);

    void createMyObject() override;
    /// The switch is the apples.
    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

protected:
    void setEventListeners(bool on) override;
    void moveMe() override;
    void onCome() override;

private:
    void armJumpSound(bool on);
    void thank(PhysicsSwitcher* apples);
    void setOff();
    void rumble(bool on);
    void seatRiders();

    bool hasApples_ = false;
    double previousX_ = 0;
    std::set<const CharacterHero*> greeted_;
    std::set<const CharacterHero*> riders_;
    SoundHandle walkingLoop_;
};

}  // namespace kibbo
