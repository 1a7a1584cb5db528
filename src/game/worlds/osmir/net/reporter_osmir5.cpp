/*
 * Keeps a reporter beside a hero and switches his chatter with his state. A timer calls follow(),
 * which picks a hero and either walks to a spot beside him or turns to face him. Each change of
 * state restarts or stops the talk loop, which is silent while he walks.
 */
#include "game/worlds/osmir/net/reporter_osmir5.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr double LEFT_POINT = 350;  // he keeps his shoes out of the fountain
constexpr double INTERVIEW_DISTANCE = 70;
constexpr double TOO_CLOSE = 50;  // a hero this near does not draw him away from another
constexpr double NEAR_ENOUGH = 20;

}  // namespace

ReporterOsmir5::ReporterOsmir5(std::string_view tag) : CharacterOther(tag) {
    setClassGeneral<CharacterOther>();
    collideChars = false;
    setState(_STAND);
    sndGo = "step_man_loop_j";
}

void ReporterOsmir5::setEventListeners(bool on) {
    CharacterOther::setEventListeners(on);
    addRemTimer(followTimer_, on);
    talk(on);
}

void ReporterOsmir5::statePostReaction() {
    CharacterOther::statePostReaction();
    if (stage()) talk(state() != _GO);
}

void ReporterOsmir5::follow() {
    nearest_ = nullptr;
    for (CharacterHero* hero : getWZ()->vividi) {
        const double distance = std::abs(hero->x() - x());
        // The first hero is taken at any distance; a later one must be nearer, yet over 50 away.
        // With heroes at 60 and then 30, the one at 60 stays chosen.
        if (!nearest_ || (distance < std::abs(nearest_->x() - x()) && distance > TOO_CLOSE)) nearest_ = hero;
    }
    if (!nearest_) return;
    const double side = nearest_->x() < x() ? 1 : -1;
    // He stops on the side he is already on: from 600, a hero at 500 gives 570. From 300, a hero
    // at 250 gives 320, which is raised to 350.
    const double target = std::max(LEFT_POINT, nearest_->x() + side * INTERVIEW_DISTANCE);
    std::abs(target - x()) > NEAR_ENOUGH ? go(Point{target, y()}) : faceHero();
}

void ReporterOsmir5::faceHero() {
    if (nearest_) setScaleX(nearest_->x() < x() ? -1 : 1);
}

void ReporterOsmir5::talk(bool on) {
    talkLoop_ =
        Game::iAm->playStopLoop(on, talkLoop_, nearest_ ? "showman_loop_j vol=0.5" : "showman_loop_j vol=0.2", x());
}

}  // namespace kibbo
