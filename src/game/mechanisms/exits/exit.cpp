/*
 * Watches in each frame whether the heroes are inside, welcomes those who are, and ends the level
 * once all of them are. onEF does the counting and then picks the ending by special. exitDone is
 * the latch that stops it from firing again. Partner characters found in createMyObject, or a
 * switch, reveal an exit that starts hidden.
 */
#include "game/mechanisms/exits/exit.h"

#include "game/characters/character_other.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

/// Where heroes walk to when they leave the screen, in pixels.
constexpr double OFF_RIGHT = 700;
constexpr double OFF_LEFT = -50;

constexpr std::size_t ALL_HEROES = 3;

}  // namespace

Exit::Exit(std::string_view tag) : PhysicsMovie(tag) {
    objInfoParams.add("noDelay", noDelay);
    objInfoParams.add("frame", frame);
    objInfoParams.add("special", special);
    objInfoParams.add("delayVis", delayVis);
}

void Exit::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&Exit::onEF, on);
    physWorld->addElementEvent(this, CAME_TO_EXIT, on);
}

void Exit::createMyObject() {
    PhysicsMovie::createMyObject();
    setVis(false);
    // Without an id there is no partner to wait for, so it shows itself, though still after
    // delayVis.
    if (id.value_or(0) == 0) return setVis(true);

    for (PhysicsMovie* partner : physWorld->getPairsById(this)) {
        if (dynamic_cast<CharacterOther*>(partner)) killChars.push_back(partner);
    }
    listenToKillChars(true);
    myMC->gotoAndStop(frame);
}

void Exit::makeEditable() {
    PhysicsMovie::makeEditable();
    setVis(true);
}

void Exit::setVis(bool on) {
    if (on && delayVis > 0)
        funcLater([this] { visible = true; }, delayVis);
    else
        visible = on;
}

void Exit::contactMySwitch(bool on, PhysicsSwitcher*) {
    // Off is ignored, so a switch can reveal the exit but not hide it again.
    if (on && !vis()) setVis(true);
}

void Exit::listenToKillChars(bool on) {
    for (PhysicsMovie* character : killChars) addRemEvList(character, REMOVED_PHYSICS, &Exit::onCharRemoved, on);
}

void Exit::onCharRemoved() {
    // The first partner to go is enough. Dropping the other listeners keeps VISIBLE from being
    // sent once more for each of them.
    listenToKillChars(false);
    setVis(true);
    dispatchEvent(VISIBLE);
}

bool Exit::isInside(const CharacterHero& hero) const {
    return (hero.isStanding() || hero.isPushing() || hero.isGoing()) && hitTestPoint(hero.globalPoint());
}

void Exit::welcome(CharacterHero& hero) {
    if (special != SPECIAL_GO)
        kibbo1Done(&hero);
    else if (!hero.gainExit)
        hero.go(Point{scaleX() > 0 ? OFF_RIGHT : OFF_LEFT, hero.y()}, true);
    // Set after the test above, so that the order to walk off is given once and not in every
    // frame.
    hero.gainExit = true;
}

void Exit::onEF() {
    WorkZone* level = getWZ();
    // The test for an empty list matters: with no heroes the loop below would leave all true and
    // win the level.
    if (exitDone || level->isEditLevel || level->vividi.empty() || !canUseIt()) return;

    // With two heroes in play SPECIAL_WAIT3 starts from false, yet those inside are still
    // welcomed.
    bool all = special != SPECIAL_WAIT3 || level->vividi.size() >= ALL_HEROES;
    for (CharacterHero* hero : level->vividi) {
        if (isInside(*hero))
            welcome(*hero);
        else
            all = false;
    }
    if (!all) return;

    if (special == SPECIAL_ANIM) {
        doSpecialAnimAndExit();
    } else if (special == SPECIAL_GO || special == SPECIAL_FADE) {
        // Set here because this ending bypasses vividiDone; it therefore sends no CAME_TO_EXIT
        // either.
        exitDone = true;
        level->fadeOutExit(true);
    } else {
        vividiDone(level);
    }
}

void Exit::kibbo1Done(CharacterHero* hero) {
    if (hero->isStanding()) hero->showVictory();
}

void Exit::vividiDone(WorkZone* level) {
    if (exitDone) return;
    exitDone = true;
    dispatchEvent(CAME_TO_EXIT);
    if (special == SPECIAL_NOT_OK || special == SPECIAL_EVENT) return;
    // noDelay 0 passes true and no time, 1 passes false and a time of 0, and 2 passes false and no
    // time.
    level->onCompleteLevel(noDelay == 0, noDelay == 1 ? std::optional(0.0) : std::nullopt);
}

}  // namespace kibbo
