#pragma once

#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {

/// The eyes of the game machine. Once they see a hero, the machine says hello and its hand takes Big inside, which
/// ends the level. The generator with the same id makes the hand.
class EyesSwitcherOsmir11 : public PhysicsSwitcher {
public:
    using PhysicsSwitcher::PhysicsSwitcher;

protected:
    void changeSwitcherState() override;

private:
    void takeBig();
    void callBig(PhysicsMovie& taking, Point from);
};

}  // namespace kibbo
