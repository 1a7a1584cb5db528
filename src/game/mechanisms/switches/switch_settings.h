#pragma once

#include "game/app/game.h"
#include "game/mechanisms/switches/pult.h"

/// Settings that several rows of the tag tables give to switches.
namespace kibbo::SwitchSettings {

/// Unseen, silent and deaf to the pointer.
inline void trigger(PhysicsSwitcher& area) {
    area.hideInReality();
    area.setMouseEnbl(false);
    area.sound.clear();
}

/// Heroes in the air arm it too.
inline void anyTouch(PhysicsSwitcher& switcher) {
    switcher.checkOpenAbility = false;
}

inline void staysArmed(PhysicsSwitcher& button) {
    button.neverOff = true;
}

inline void tallLever(PhysicsSwitcher& lever) {
    lever.clickTipPos = Point{0, -25};
}

inline void softGlow(PhysicsSwitcher& switcher) {
    tallLever(switcher);
    switcher.filterStrength = 0.6;
}

inline void craneConsole(Pult& console) {
    console.pultClassS = !Game::isWebLayout ? "mc_m_br7_pult" : Game::partNo == 3 ? "mc_br7_pult" : "mc_j2_pult";
}

}  // namespace kibbo::SwitchSettings
