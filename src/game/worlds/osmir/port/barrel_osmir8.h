#pragma once

#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {

class CharacterHero;

/// A barrel on the quay whose lodger plays with a hero for a while. Meanwhile the hero takes no command, and his
/// group goes on without him.
class BarrelOsmir8 : public PhysicsSwitcher {
public:
    using PhysicsSwitcher::PhysicsSwitcher;

protected:
    /// The hero stops whatever he is doing, and shows the label.
    void takeGuest(CharacterHero& hero, std::string_view label);
    void releaseGuest();

    CharacterHero* guest = nullptr;
};

}  // namespace kibbo
