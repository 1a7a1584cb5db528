/*
 * Calls turnOn(true) in each frame, in place of polling pressers, until the switch is on, unless a
 * hero in vividi is in _DEEP_SLEEP; an empty list counts as awake.
 */
#include "game/mechanisms/switches/wake_up_switch.h"

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {

WakeUpSwitch::WakeUpSwitch(std::string_view tag) : PhysicsSwitcher(tag) {
    setClassGeneral<WakeUpSwitch>();
}

void WakeUpSwitch::onEnterFrameContact() {
    if (switcherOn) return;
    for (const CharacterHero* hero : getWZ()->vividi) {
        if (hero->state() == CharacterHero::_DEEP_SLEEP) return;
    }
    turnOn(true);
}

}  // namespace kibbo
