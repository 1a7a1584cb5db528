/*
 * Ends the level through a short timed scene that starts when the switch goes on. The heroes are
 * stopped, a greeting sounds, and a second later takeBig() has the partner generator make the
 * hand, hides the real Big and completes the level.
 */
#include "game/worlds/osmir/machine/eyes_switcher_osmir11.h"

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/generators/generator.h"

namespace kibbo {
namespace {

constexpr double GREETING_SECONDS = 1;
constexpr double HURRY_SECONDS = 0.6;
constexpr double TAKING_MS = 2000;

}  // namespace

void EyesSwitcherOsmir11::changeSwitcherState() {
    const bool wasOn = switcherOn;
    PhysicsSwitcher::changeSwitcherState();
    // A change that starts from the on state ends here, so the greeting and the taking start only
    // from off.
    if (wasOn) return;

    for (CharacterHero* hero : getWZ()->vividi) {
        hero->stopPhysicsGo();
        hero->setState(Character::_STAND);
    }
    playSoundHere("tamagochi_hallo_j delay=0.5");
    funcLater([this] { takeBig(); }, GREETING_SECONDS);
}

void EyesSwitcherOsmir11::takeBig() {
    PhysicsMovie* taking = nullptr;
    for (PhysicsMovie* partner : myDevices) {
        if (auto* generator = dynamic_cast<Generator*>(partner)) taking = generator->generateNow();
    }
    WorkZone* level = getWZ();
    if (const auto big = level->vividiObj.find(CharacterHero::KIBBO_BIG); big != level->vividiObj.end()) {
        CharacterHero& hero = *big->second;
        hero.setVisible(false);
        // Without a partner generator there is no flight of the picture, but the level still ends.
        if (taking) callBig(*taking, hero.position() + Point{0, hero.radius});
    }
    playSoundHere("tamagochi_hand_j delay=0.2");
    level->onCompleteLevel(false, TAKING_MS);
}

/// The hand always comes down in one place. Big's picture hurries there from where he stood.
void EyesSwitcherOsmir11::callBig(PhysicsMovie& taking, Point from) {
    DisplayObject* big_mc = taking.myMC->clip("in_mc")->child("big_mc");
    // Converts Big's place to an offset from the hand: from x 500 with the hand at 300 the picture
    // starts at 200, then slides to 0.
    big_mc->setPosition(from - taking.position());
    runtime().tweens.add(*this, big_mc, {.x = 0, .y = 0, .seconds = HURRY_SECONDS, .easing = Easing::easeInOutSine});
}

}  // namespace kibbo
