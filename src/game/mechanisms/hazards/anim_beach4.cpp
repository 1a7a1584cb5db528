/*
 * Runs a worm that pops up in holes until the heroes cover all of them at once. In each frame onEF
 * rebuilds freeHoles_, from which showWorm, called by the timer, picks at random. wormHole_
 * remembers where the worm is, and ended_ stops both paths once end has run.
 */
#include "game/mechanisms/hazards/anim_beach4.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/my_func.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr std::string_view TONGUES[] = {"caterpillar_tongue1 delay=0.8", "caterpillar_tongue2 delay=0.8"};

}  // namespace

AnimBeach4::AnimBeach4(std::string_view tag)
    : PhysicsDontTouch(tag), showTimer_(SHOW_EVERY_MS, [this] { showWorm(); }) {
    for (int hole = 0; hole < HOLES; ++hole) {
        // The clip's children count from 1, the holes from 0: hole 0 is "hit1".
        hits_[hole] = myMC->child("hit" + std::to_string(hole + 1));
        if (hits_[hole]) hits_[hole]->visible = false;
    }
    worm_mc = myMC->clip("worm_mc");
    if (worm_mc) worm_mc->stop();
}

void AnimBeach4::setEventListeners(bool on) {
    PhysicsDontTouch::setEventListeners(on);
    addRemTimer(showTimer_, on);
    setRepeatingTimer(showTimer_, on);
    addRemFrameTick(&AnimBeach4::onEF, on);
}

// No body: nothing ever touches it.
void AnimBeach4::createMyObject() {
    plant_ = dynamic_cast<Character*>(physWorld->getPairById(this));
    showWorm();  // now that its x is known, which pans the worm's call
}

void AnimBeach4::showWorm() {
    // With no free hole there is nothing to pick from, and the index below would be out of range.
    if (ended_ || freeHoles_.empty()) return;
    const int hole = freeHoles_[MyFunc::random(int(freeHoles_.size()))];
    wormHole_ = hole;
    if (worm_mc) worm_mc->gotoAndPlay(SHOW_FRAMES[hole]);
    playSoundHere(TONGUES[MyFunc::random(int(std::size(TONGUES)))]);
}

void AnimBeach4::onEF() {
    if (ended_) return;
    freeHoles_.clear();
    for (int hole = 0; hole < HOLES; ++hole) {
        if (!isCovered(hole)) freeHoles_.push_back(hole);
    }
    if (freeHoles_.empty()) return end();
    // A worm whose hole is still free stays up.
    if (!wormHole_ || MyFunc::hasArrElement(freeHoles_, *wormHole_)) return;
    if (worm_mc) worm_mc->gotoAndPlay(HIDE_FRAMES[*wormHole_]);
    // A full period passes before the next showing, instead of whatever was left of the current
    // one.
    showTimer_.restart();
    // Forgetting the hole keeps the hiding animation from starting again in the next frame.
    wormHole_.reset();
}

bool AnimBeach4::isCovered(int hole) const {
    // A hole without its hit shape counts as free, so end is not reached while one is missing.
    if (!hits_[hole]) return false;
    for (const CharacterHero* hero : getWZ()->vividi) {
        if (hero->myMC->hitTestObject(hits_[hole])) return true;
    }
    return false;
}

void AnimBeach4::end() {
    // The timer may go on ticking; showWorm returns at once from now on.
    ended_ = true;
    visible = false;
    if (DisplayObject* fruit = myMC->child("fruit_mc")) fruit->visible = false;
    // The sounds come from the plant if there is one, otherwise from here.
    const double where = plant_ ? plant_->x() : x();
    Game::iAm->playSound("worm_sound delay=0.3", where);
    Game::iAm->playSound("monster_eat delay=1.5", where);
    if (!plant_) return;
    plant_->showAnimation("apple");
    plant_->die(this);
}

}  // namespace kibbo
