#include "game/worlds/osmir/port/dolphin_barrel_osmir8.h"

#include "game/characters/heroes/character_hero.h"

namespace kibbo {
namespace {

constexpr std::string_view DOLPHIN = "dolphin";
constexpr double RUN_UP = 30;  // pixels from the barrel at which the hero's clip expects him

}  // namespace

void DolphinBarrelOsmir8::addCheckWith(PhysicsMovie* element) {
    if (element->classS != CharacterHero::KIBBO_MINI) return;
    vividImall = static_cast<CharacterHero*>(element);
    BarrelOsmir8::addCheckWith(element);
}

void DolphinBarrelOsmir8::changeSwitcherState() {
    BarrelOsmir8::changeSwitcherState();
    if (!guest) jumpDolphin();
}

void DolphinBarrelOsmir8::jumpDolphin() {
    const double facing = vividImall->x() < x() ? 1 : -1;
    vividImall->setPos(Point{x() - facing * RUN_UP, vividImall->y()});
    vividImall->setScaleX(facing);
    vividImall->animParams[std::string(DOLPHIN)] = Character::PLAY_AND_HOLD;
    takeGuest(*vividImall, DOLPHIN);
    vividImall->getAnimMc()->get_inner_mc()->gotoAndPlay(2);
    playSoundHere("dolphin_j delay=1");
    playSoundHere("barrel_right_j");
}

void DolphinBarrelOsmir8::onEnterFrameContact() {
    BarrelOsmir8::onEnterFrameContact();
    if (!guest) return;
    // Watched, and not left to a frame script, so that he is let go even if something cuts the game short.
    const MovieClip* in_ani_mc = guest->getAnimMc()->get_inner_mc();
    if (guest->_frame != DOLPHIN || in_ani_mc->currentFrame() >= in_ani_mc->totalFrames() - 1) releaseGuest();
}

}  // namespace kibbo
