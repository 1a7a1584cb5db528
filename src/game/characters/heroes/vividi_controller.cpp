/*
 * Checks the groups of idle heroes in every frame and walks a crowded one apart into an evenly
 * spaced row. The tick takes a group through isCrowded() to spread(), which plans a row around the
 * group's centre, has findRoom() narrow it, and sends the heroes off one by one. The dangers that
 * findRoom() avoids are collected when the listeners are added. The borders of the last row sent
 * are kept, so that the same order is not repeated.
 */
#include "game/characters/heroes/vividi_controller.h"

#include <algorithm>
#include <set>

#include "game/characters/heroes/character_hero.h"
#include "game/frame/design_space.h"
#include "game/frame/my_func.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/lifts/physics_moved_by.h"
#include "game/mechanisms/platforms/physics_moving.h"

namespace kibbo {
namespace {

constexpr double MIN_D = 20;          // px; any closer is crowded
// Must stay above MIN_D, or a finished row would count as crowded again.
constexpr double SET_D = MIN_D + 10;  // px between neighbours in the row
constexpr double SAME_BORDER = 2;     // px
constexpr std::array<std::string_view, 2> DANGERS{"jumpPoint", "j4_escalator"};

bool isFixed(const PhysicsMovie* ground) {
    return ground && ground->myDensity == 0 && !dynamic_cast<const PhysicsMoving*>(ground) &&
           !dynamic_cast<const PhysicsMovedBy*>(ground);
}

bool isIdle(const CharacterHero* hero) {
    return hero->isStanding() && hero->_frame == Character::_STAND && !hero->killed;
}

}  // namespace

void VividiController::setEventListeners(bool on) {
    Base::setEventListeners(on);
    for (PhysicsMovie* element : level_.physObjs) {
        // Base adds the listeners once in an object's life, so the list is not filled twice.
        if (on && MyFunc::hasArrElement(DANGERS, element->classS)) dangers_.push_back(element);
    }
    addRemFrameTick(&VividiController::onEF, on);
}

void VividiController::onEF() {
    std::set<int> visited;
    for (const CharacterHero* hero : level_.vividi) {
        // Heroes of one group share its ground number; the set lets only the first of them
        // through.
        if (!hero->myDynamicGroup || !visited.insert(hero->myDynamicGroup->ground).second) continue;
        if (isCrowded(*hero) && !spread(hero->myDynamicGroup->arr)) return;
    }
}

bool VividiController::isCrowded(const CharacterHero& hero) {
    const Heroes& group = hero.myDynamicGroup->arr;
    // A group of one would be compared with itself below, at distance 0, and always seem crowded.
    if (group.size() < 2 || !isFixed(hero.myGrounds1()) || !std::all_of(group.begin(), group.end(), isIdle))
        return false;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (std::abs(group[i]->x() - group[(i + 1) % group.size()]->x()) < MIN_D) return true;
    }
    return false;
}

// Clips the wanted row to the field, then moves an end that a danger covers to that danger's near
// edge. Only the two ends are tested, at the heights of the outermost heroes. The result can have
// right below left, which spread() rejects as too narrow.
VividiController::Borders VividiController::findRoom(Borders wanted, const Heroes& row) const {
    Borders room{std::max(wanted.left, 0.), std::min(wanted.right, DESIGN_WIDTH)};
    const Container* layer = level_.objectsMc;
    for (const PhysicsMovie* danger : dangers_) {
        const Rect bounds = danger->getBounds(layer);
        const auto covers = [&](Point point) { return danger->hitTestPoint(layer->localToGlobal(point), true); };
        if (bounds.right() > room.left && covers({room.left, row.front()->y()})) room.left = bounds.right();
        if (bounds.left() < room.right && covers({room.right, row.back()->y()})) room.right = bounds.left();
    }
    return room;
}

/// False when there is no room for a row.
bool VividiController::spread(Heroes row) {
    // The row is a copy, so the group keeps its own order. Sorting by x gives the leftmost hero
    // the leftmost place.
    std::stable_sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    const double half = double(row.size() - 1) * SET_D / 2;
    const double centre = (row.front()->x() + row.back()->x()) / 2;
    // Three heroes between 100 and 110 give half = 30 and centre = 105, so the row should run from
    // 75 to 135.
    const Borders wanted{centre - half, centre + half};
    const Borders room = findRoom(wanted, row);
    if (room.right - room.left < half) return false;
    // Heroes who could not reach their places are not sent again and again.
    if (std::abs(room.left - last_.left) < SAME_BORDER && std::abs(room.right - last_.right) < SAME_BORDER) return true;
    last_ = room;

    // A row pushed from the left starts at the new left end; otherwise it is laid back from the
    // right end. In the example above, a right end cut to 125 gives a start of 65.
    double place = room.left > wanted.left ? room.left : room.right - 2 * half;
    for (CharacterHero* hero : row) {
        hero->go(Point{place, hero->y()}, true);
        place += SET_D;
    }
    return true;
}

}  // namespace kibbo
