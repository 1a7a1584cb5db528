/*
 * Holds an item in the level, looping its sound, until a hero takes it. Each frame `onEF` tries
 * the heroes in turn: `isTouchedBy` must pass, then `whenTook` must agree, and only then is the
 * hero told. `vis` gates both the sound and the taking, and `beenTaken` ends the search.
 */
#include "game/mechanisms/pickups/special_action.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {

SpecialAction::SpecialAction(std::string_view tag) : PhysicsMovie(tag) {
    objInfoParams.add("vis", vis);
}

void SpecialAction::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&SpecialAction::onEF, on);
}

void SpecialAction::createMyObject() {
    PhysicsMovie::createMyObject();
    if (vis)
        playMySound(true);
    else
        visible = false;
}

void SpecialAction::show() {
    vis = visible = true;
    if (!beenTaken) playMySound(true);
}

void SpecialAction::playMySound(bool on) {
    if (!isNone(sndVis)) loop_ = Game::iAm->playStopLoop(on, loop_, sndVis, x());
}

bool SpecialAction::isTouchedBy(const CharacterHero& hero) const {
    if (!checkHitPoint) return hero.hitTestObject(this);
    const DisplayObject* point = myMC->child("hit_point_mc");
    return hero.myMC->hitTestPoint((point ? point : myMC.get())->localToGlobal());
}

bool SpecialAction::whenTook(CharacterHero*) {
    playMySound(false);
    return true;
}

void SpecialAction::onEF() {
    if (!vis || beenTaken) return;
    const std::vector<CharacterHero*> heroes = getWZ()->vividi;  // a hook may make another
    for (CharacterHero* hero : heroes) {
        // The order matters: `whenTook` has effects, such as stopping the loop, so it runs only
        // after a touch. A refusal passes the chance to the next hero.
        if (!isTouchedBy(*hero) || !whenTook(hero)) continue;
        hero->tookAction(classS, this);
        beenTaken = true;
        return afterTook();
    }
}

}  // namespace kibbo
