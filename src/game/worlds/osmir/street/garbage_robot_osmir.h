#pragma once

#include "game/characters/character_other.h"

namespace kibbo {

/// Whether a signal comes from the lift's lever rather than from the magnet, which sends no switch.
bool isStreetLever(const PhysicsSwitcher* switcher);

/// The robot that feeds the garbage belt. The belt stands still for as long as the magnet holds him.
class GarbageRobotOsmir : public CharacterOther {
public:
    /// Dispatched on the world at every signal of the magnet.
    static constexpr EventType<> GARBAGE_STOP{"garbageStop"};
    static constexpr EventType<> GARBAGE_GO{"garbageGo"};

    explicit GarbageRobotOsmir(std::string_view tag);

    void createMyObject() override;
    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;
    void showAngry(CharacterHero*) override {}

protected:
    void onEF() override;

private:
    void armGarbageSound(bool on);

    double postX_ = 0;  // he can be lifted, but never taken from his post
};

}  // namespace kibbo
