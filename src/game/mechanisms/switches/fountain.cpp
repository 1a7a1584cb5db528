/*
 * Throws heroes up and sideways while the jet is on. In each frame checkEF() may change the state
 * first, then the loop sound follows that state, and carry() tests the work zone's heroes against
 * the column.
 */
#include "game/mechanisms/switches/fountain.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr double HALF_WIDTH = 25;      // pixels
constexpr double REACH_BELOW = 70;     // pixels
constexpr double FADING_HEIGHT = 230;  // pixels over which the jet would lose all its strength
constexpr double LEAST_STRENGTH = 0.6;
constexpr double LIFT = -2;
constexpr double POWER = 1.3;
constexpr double SLIM_POWER = POWER / 2.5;
constexpr Point FAR_RIGHT{650, 0};

}  // namespace

Fountain::Fountain(std::string_view tag) : PhysicsSwitcher(tag) {
    objInfoParams.add("px", px);
}

void Fountain::onEnterFrameContact() {
    checkEF();
    loop_ = Game::iAm->playStopLoop(switcherOn, loop_, "stream1_loop", x());
    if (!switcherOn) return;
    for (CharacterHero* hero : getWZ()->vividi) carry(*hero);
}

void Fountain::carry(CharacterHero& hero) const {
    if (hero.killed) return;
    // y grows downward, so the height is positive for a hero above the origin.
    const double height = y() - hero.y();
    if (std::abs(hero.x() - x()) >= HALF_WIDTH || height >= max_dy || height <= -REACH_BELOW) return;

    hero.go(FAR_RIGHT, true);  // only a hero who walks or stands can be thrown
    // The lift weakens with height: at 46 pixels the factor is 1 - 46/230 = 0.8, so the lift is
    // -1.6; from 92 pixels up it stays at 0.6, so -1.2.
    hero.throwMe(px, LIFT * std::max(LEAST_STRENGTH, 1 - height / FADING_HEIGHT),
                 hero.classS == CharacterHero::KIBBO_SLIM ? SLIM_POWER : POWER);
    hero.setState(Character::_FLY);
    if (hero.FramesFalling() == 0) hero.playJumpSound();
}

}  // namespace kibbo
