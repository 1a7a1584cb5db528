/*
 * Chooses a hero for the pointer on each tick, then sorts the heroes into groups around that
 * choice. Candidates are filtered and given a distance, the nearest is brought forward or
 * selected, and the result is passed to the grouping as its centre. The web layout goes by the
 * pointer's position, while the other layout mostly goes by the order of the heroes. Groups live
 * on in the heroes between ticks, which lets a moving group be left untouched.
 */
#include "game/level/hero_picker.h"

#include <array>

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/my_func.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

// A hero 90 above or below the pointer scores 0.1 * 8100 = 810 and beats one who is 30 to the side
// with 900.
constexpr double VERTICAL_WEIGHT = 0.1;  // of the squared distance: pointing above a hero still means him

/// None stands for all heroes without a group.
std::optional<int> groupKey(const CharacterHero& hero) {
    return hero.myDynamicGroup ? std::optional(hero.myDynamicGroup->ground) : std::nullopt;
}

/// While one of a group is on the move, the group stays as it was.
bool holdsGroup(const CharacterHero& hero) {
    return !hero.alone && (hero.isActiveState() || hero.waitLadder || hero.FramesFalling() > 0 || !hero.myGrounds1());
}

}  // namespace

void HeroPicker::tick() {
    PhysicsMovie*& hovered = level_.objectUnderMouse;
    if (hovered && !hovered->hitTestPoint({level_.rootMouseX(), level_.rootMouseY()})) hovered = nullptr;
    // Returning here also skips the grouping, so the groups stay as they were on the last full
    // tick.
    if (level_.mouseWindow || level_.mouseBusy || level_.vividi.empty()) return;

    CharacterHero* pNear = level_.currentKibbo;
    if (std::vector<CharacterHero*> vividiMouse = candidates(); !vividiMouse.empty()) {
        pNear = chooseAmong(std::move(vividiMouse));
    } else if (pNear) {
        pNear->moveForwardLayer();
    } else if (!Game::isWebLayout) {
        pNear = level_.vividi.front();
    }
    // Runs only while no hero is current; after that, the selection is left to the other paths.
    if (pNear && !level_.currentKibbo) selectFirstHero(pNear);

    // The mini hero is easily hidden, so he comes forward unless the pointer is on another.
    CharacterHero* mini = level_.hero(CharacterHero::KIBBO_MINI);
    if (Game::isWebLayout && mini && pNear && pNear != mini && !isUnderPointer(*pNear, false)) mini->moveForwardLayer();

    detectGroups(pNear);
}

std::vector<CharacterHero*> HeroPicker::candidates() const {
    std::vector<CharacterHero*> found;
    for (CharacterHero* hero : level_.vividi) {
        // A hero with no move to offer is still kept if he is already selected in one of these two
        // ways.
        if (hero->canMouseGoJump().empty() && !hero->isOneSelected() && !hero->isActionSelected()) continue;
        found.push_back(hero);
        const bool isMini = hero->classS == CharacterHero::KIBBO_MINI;
        if (isMini && (!Game::isWebLayout || isUnderPointer(*hero, true))) {
            hero->mouseDist = 0;
        } else {
            const Point offset = offsetFromPointer(*hero);
            // Outside the web layout the mini hero has 0 and the others 1, so he wins if present;
            // otherwise the tie goes to the first in the list.
            hero->mouseDist = Game::isWebLayout ? offset.x * offset.x + VERTICAL_WEIGHT * offset.y * offset.y : 1;
        }
    }
    // A hero already committed to something shuts out the other candidates, however near they are.
    // The same holds for a selected hero while the current one is not standing.
    const auto committed = std::find_if(found.begin(), found.end(), [this](const CharacterHero* hero) {
        const bool busy = hero->isSelected() && level_.currentKibbo && !level_.currentKibbo->isStanding();
        return hero->isOneSelected() || hero->isActionSelectedAndHave() || busy;
    });
    return committed == found.end() ? found : std::vector{*committed};
}

CharacterHero* HeroPicker::chooseAmong(std::vector<CharacterHero*> vividiMouse) {
    CharacterHero* pNear = *std::min_element(vividiMouse.begin(), vividiMouse.end(),
                                             [](auto* a, auto* b) { return a->mouseDist < b->mouseDist; });
    const bool allOneGroup = pNear->myDynamicGroup && pNear->myDynamicGroup->arr.size() == vividiMouse.size();
    // When the group is as large as the candidate list and the current hero is among them, the
    // nearest is selected outright; otherwise he only comes forward.
    if (allOneGroup && MyFunc::hasArrElement(vividiMouse, level_.currentKibbo)) {
        pNear->setSelected(true);
    } else {
        pNear->moveForwardLayer();
    }
    return pNear;
}

void HeroPicker::selectFirstHero(CharacterHero* pNear) {
    if (!Game::isWebLayout) {
        for (CharacterHero* hero : level_.vividi) hero->setSelected(true);
        return;
    }
    // In the web layout a hero is not selected merely for being nearest: the pointer must be on
    // him, unless his group takes in as many heroes as the level has.
    const bool withAll = pNear->myDynamicGroup && pNear->myDynamicGroup->arr.size() == level_.vividi.size();
    if (withAll || isUnderPointer(*pNear, false)) pNear->setSelected(true);
}

void HeroPicker::detectGroups(CharacterHero* near) {
    HeroGroups groups;
    std::set<std::optional<int>> held;
    // The held keys are gathered before any hero is regrouped, because the next loop changes the
    // very field that the keys come from. Heroes without a group share one key, so a single moving
    // one holds them all.
    for (const CharacterHero* hero : level_.vividi) {
        if (holdsGroup(*hero)) held.insert(groupKey(*hero));
    }
    for (CharacterHero* hero : level_.vividi) {
        // One whom a mechanism has taken out of group play is in no group, however near he stands.
        if (hero->alone) {
            hero->myDynamicGroup = nullptr;
            continue;
        }
        if (held.contains(groupKey(*hero))) continue;
        if (!hero->isActiveState() || hero->isGoing() || hero->isFlying()) {
            hero->addToGroup(groups);
        } else {
            hero->myDynamicGroup = nullptr;
        }
    }
    // The second pass joins neighbours on other grounds to the chosen hero's group. Distance is
    // measured from him alone: at 150 aside and 29 higher a hero joins, at 30 higher he does not.
    if (!near || !near->myDynamicGroup) return;
    for (CharacterHero* hero : level_.vividi) {
        const Point apart = hero->position() - near->position();
        if (hero->myDynamicGroup && hero->myDynamicGroup != near->myDynamicGroup && std::abs(apart.x) <= GROUP_DX &&
            std::abs(apart.y) < GROUP_DY)
            hero->addToGroup(groups, near->myDynamicGroup->ground);
    }
}

CharacterHero* HeroPicker::getNearestMouseKibbo() const {
    CharacterHero* nearest = nullptr;
    for (CharacterHero* hero : level_.vividi) {
        const Point offset = offsetFromPointer(*hero);
        // Plain squared distance, without the vertical weight; it overwrites the value that
        // `candidates` stored. With no heroes the result is null.
        hero->mouseDist = offset.x * offset.x + offset.y * offset.y;
        if (!nearest || hero->mouseDist < nearest->mouseDist) nearest = hero;
    }
    return nearest;
}

void HeroPicker::onKey(const KeyboardEvent& event) {
    static constexpr std::array BY_DIGIT{CharacterHero::KIBBO_BIG, CharacterHero::KIBBO_SLIM,
                                         CharacterHero::KIBBO_MINI};
    // The range check keeps the index within 0 to 2; `at` would throw beyond that.
    if (level_.isEditLevel || event.keyCode < '1' || event.keyCode > '3') return;
    if (CharacterHero* hero = level_.hero(BY_DIGIT.at(event.keyCode - '1'))) hero->moveForwardLayer();
}

Point HeroPicker::offsetFromPointer(const CharacterHero& hero) const {
    // Scaling the point follows a mirrored hero: at a scale of -1, a point 10 to the right counts
    // as 10 to the left.
    const Point spot{hero.point_mc->x() * hero.scaleX(), hero.point_mc->y() * hero.scaleY()};
    return hero.position() + spot - Point{level_.stageMouseX(), level_.stageMouseY()};
}

bool HeroPicker::isUnderPointer(const CharacterHero& hero, bool exact) const {
    return hero.myMC->hitTestPoint({level_.rootMouseX(), level_.rootMouseY()}, exact);
}

}  // namespace kibbo
