/*
 * Connects the shared frame tick and hovering, and turns a press into a climb by the current hero.
 */
#include "game/mechanisms/climbing/climbing_base.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {

void ClimbingBase::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    // A pointer to a virtual member calls the subclass's onEF, so subclasses needn't register
    // their own.
    addRemFrameTick(&ClimbingBase::onEF, on);
    addRemOverOutSetter(this, on);
}

void ClimbingBase::mouseDown() {
    CharacterHero* hero = getWZ()->currentKibbo;
    // The ladder hint is required in the web layout alone; elsewhere the press is enough.
    if (!hero || (Game::isWebLayout && hero->mouseHint() != "ladder")) return;
    hero->checkGroupsBeforeMove();
    hero->climb(this);
    hero->showTouchPoint(hero->getLadderVY(this) < 0 ? "climb_up" : "climb_down");
}

}  // namespace kibbo
