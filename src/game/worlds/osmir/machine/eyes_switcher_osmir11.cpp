#include "game/worlds/osmir/machine/eyes_switcher_osmir11.h"

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/generators/generator.h"

namespace kibbo {
namespace {

constexpr double GREETING_SECONDS = 1;
constexpr double TAKING_MS = 2000;

}  // namespace

void EyesSwitcherOsmir11::changeSwitcherState() {
    const bool wasOn = switcherOn;
    PhysicsSwitcher::changeSwitcherState();
    if (wasOn) return;

    for (CharacterHero* hero : getWZ()->vividi) {
        hero->stopPhysicsGo();
        hero->setState(Character::_STAND);
    }
    playSoundHere("tamagochi_hallo_j delay=0.5");
    funcLater([this] { takeBig(); }, GREETING_SECONDS);
}

void EyesSwitcherOsmir11::takeBig() {
    for (PhysicsMovie* partner : myDevices) {
        if (auto* generator = dynamic_cast<Generator*>(partner)) generator->generateNow();
    }
    WorkZone* level = getWZ();
    if (const auto big = level->vividiObj.find(CharacterHero::KIBBO_BIG); big != level->vividiObj.end())
        big->second->setVisible(false);
    playSoundHere("tamagochi_hand_j delay=0.2");
    level->onCompleteLevel(false, TAKING_MS);
}

}  // namespace kibbo
