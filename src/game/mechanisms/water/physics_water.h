#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// Harmless water: what can swim rests on it, and all else sinks. It may rise or drift, from the start or, when it
/// has an id, from the first signal of a switch.
class PhysicsWater : public PhysicsMovie {
public:
    explicit PhysicsWater(std::string_view tag);

    void createMyObject() override;
    void contactMySwitch(bool /*on*/, PhysicsSwitcher* /*switcher*/) override { startMoving(); }
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

    double velocityUp = 0;  ///< metres in a frame
    double velocityLeft = 0;

protected:
    void setEventListeners(bool on) override;

private:
    void startMoving();
    void move();
};

}  // namespace kibbo
