#pragma once

#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {

/// The stone plant: it throws back every hero and kills every other character that touches it, until a presser sets
/// it off. Then it drops as a stone, and the dog barks and runs. A press on it is a press on the level.
class Night1Switcher : public PhysicsSwitcher {
public:
    using PhysicsSwitcher::PhysicsSwitcher;

    void mouseDown() override { nothingMouseDown(); }
    void onContactChar(PhysicsMovie* character, EventAddContact& contact, bool isAdd) override;

    bool hasFired() const { return fired_; }

protected:
    void turnOn(bool armed) override;

private:
    void fire();

    bool fired_ = false;
};

}  // namespace kibbo
