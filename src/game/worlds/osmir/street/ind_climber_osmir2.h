#pragma once

#include "game/characters/character_other.h"

namespace kibbo {

class PhysicsLift;

/// The window cleaner on the facade lift. He flees for good when the lift moves or a hero comes near.
class IndClimberOsmir2 : public CharacterOther {
public:
    explicit IndClimberOsmir2(std::string_view tag);

    void createMyObject() override;
    void contactMySwitch(bool, PhysicsSwitcher*) override { showAngry(nullptr); }
    void showAngry(CharacterHero* hero) override;
    bool ShouldCollide(PhysicsMovie* other, physics::Shape* otherShape, PhysicsMovie* mine) override;

protected:
    void onEF() override;
    void onEndAnim() override;

private:
    bool isFrightened() const { return _frame == _ANGRY; }

    PhysicsLift* lift_ = nullptr;
    int ticks_ = 0;
};

}  // namespace kibbo
