#include "game/worlds/osmir/port/barrel_osmir8.h"

#include <vector>

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {

void BarrelOsmir8::takeGuest(CharacterHero& hero, std::string_view label) {
    guest = &hero;  // first, since an automatic barrel changes its state again as it disarms
    switcherOn = true;
    turnOn(false);
    onlyOn = true;

    // He may be part of a special action.
    for (CharacterHero* each : getWZ()->vividi) each->stopAct();
    hero.canMove = false;
    // The others go on without him: an order to his group must not call him out of the barrel's play.
    hero.alone = true;
    if (hero.myDynamicGroup) std::erase(hero.myDynamicGroup->arr, &hero);
    hero.myDynamicGroup = nullptr;
    hero.stopPhysicsGo();
    hero.moveForwardLayer();
    hero.setState(CharacterHero::_WAIT_LADDER);
    hero.showAnimation(label);
}

void BarrelOsmir8::releaseGuest() {
    CharacterHero& hero = *std::exchange(guest, nullptr);
    onlyOn = false;
    hero.canMove = true;
    hero.alone = false;
    hero.setVisible(true);
    hero.setState(Character::_STAND);
}

}  // namespace kibbo
