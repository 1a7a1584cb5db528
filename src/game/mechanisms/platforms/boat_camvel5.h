#pragma once

#include "game/mechanisms/platforms/physics_moving.h"

namespace kibbo {

/// A ferry. It stands until it is sent off, makes one leg and stands again. Its clip has the frames "stand" and "go".
class BoatCamvel5 : public PhysicsMoving {
public:
    explicit BoatCamvel5(std::string_view tag);

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;
    void contactMySwitch(bool, PhysicsSwitcher*) override {}

    /// False sends it off; true makes it stand.
    void goNow(bool held) { hold(held); }

    bool playFirstWaterSound = false;  ///< it splashes when it first meets water

protected:
    void onEF() override;
    void afterChangeDir() override { isSwitchedOn = true; }
};

}  // namespace kibbo
