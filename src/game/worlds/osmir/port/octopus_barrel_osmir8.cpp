/*
 * Plays a two-part scene with the nearest hero. A change of the switch takes him as guest and
 * shows the clip that pulls him in, hiding the hero himself partway. The end of that clip starts
 * the one that throws him out, and the end of the second frees him at the barrel.
 */
#include "game/worlds/osmir/port/octopus_barrel_osmir8.h"

#include <algorithm>

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr double SOUND_X = 82;

/// The frame from which the barrel's clip shows the hero in the octopus's grip.
int frameToHide(std::string_view tag) {
    return tag == CharacterHero::KIBBO_MINI ? 29 : 31;
}

}  // namespace

OctopusBarrelOsmir8::OctopusBarrelOsmir8(std::string_view tag)
    : BarrelOsmir8(tag), ani_mc(make<BaseAnimation1f>(myMC->clip("in_mc"))) {
    contactCenter = true;
    ani_mc->staticFrame = "stand";
    ani_mc->isEndAnimsStatic = false;
    ani_mc->endHandler = [this] { onEndAnimation(); };
    ani_mc->showStatic();
}

CharacterHero* OctopusBarrelOsmir8::getNearestKibbo() const {
    const std::vector<CharacterHero*>& heroes = getWZ()->vividi;
    // The list must hold at least one hero. Only horizontal distance counts, and of two equally
    // near the first is taken.
    return *std::min_element(heroes.begin(), heroes.end(), [this](const CharacterHero* a, const CharacterHero* b) {
        return std::abs(a->x() - x()) < std::abs(b->x() - x());
    });
}

void OctopusBarrelOsmir8::changeSwitcherState() {
    BarrelOsmir8::changeSwitcherState();
    // takeGuest sets the guest before it turns the switch off, so a change caused by that ends
    // here.
    if (guest) return;
    takeGuest(*getNearestKibbo(), CharacterHero::_DONTKNOW);
    ani_mc->showAnimation(guest->classS + "_in", false);
    addRemFrameScript(ani_mc->get_inner_mc(), frameToHide(guest->classS), true, [this] { guest->setVisible(false); });
    Game::iAm->playSound("barrel_left_j", SOUND_X);
}

void OctopusBarrelOsmir8::onEndAnimation() {
    if (ani_mc->anim().ends_with("_in")) return ani_mc->showAnimation(guest->classS + "_out", false);
    ani_mc->showStatic();
    // releaseGuest empties guest, so the pointer is kept for the steps after it.
    CharacterHero* hero = guest;
    releaseGuest();
    hero->setPos(position());
    hero->wakeUp();
}

}  // namespace kibbo
