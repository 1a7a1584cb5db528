/*
 * Reads the rope as a line through sorted points and, once a frame, tests flying heroes against
 * its height at their x. createMyObject has to fill the points first; without at least two of them
 * nothing is caught.
 */
#include "game/mechanisms/climbing/cable.h"

#include <algorithm>

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr double CATCH_DY = 10;  // px

}  // namespace

Cable::Cable(std::string_view tag) : ClimbingBase(tag) {
    autoUp = 1;
}

void Cable::createMyObject() {
    ClimbingBase::createMyObject();
    centerX_ = levelBounds().centre().x;
    points.clear();
    // Counting stops at the first missing number: with p1, p2 and p4 the rope has two points.
    while (const DisplayObject* point = myMC->child("p" + std::to_string(points.size() + 1)))
        points.push_back(parent()->globalToLocal(point->localToGlobal()));
    std::stable_sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x; });
}

std::optional<double> Cable::getCurHeight(double atX) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point from = points[i - 1], to = points[i];
        // Linear between neighbours: from (100, 50) to (200, 90), x 150 gives 70. The half-open
        // range gives a joint to the segment on its right and skips two points with the same x,
        // which would divide by zero. It also leaves out the x of the last point.
        if (from.x <= atX && atX < to.x) return from.y + (to.y - from.y) * (atX - from.x) / (to.x - from.x);
    }
    return std::nullopt;
}

bool Cable::catchesFlightAt(Point at) const {
    const std::optional<double> rope = getCurHeight(at.x);
    return rope && std::abs(at.y - *rope) < CATCH_DY;
}

void Cable::onEF() {
    noticePointer();
    for (CharacterHero* hero : getWZ()->vividi)
        if (hero->isFlying() && catchesFlightAt(hero->position())) hero->climb(this, true, true);
}

/// Without the pointer it hears no hovering, yet the heroes' hint still points along it. What does take the
/// pointer and lies under it comes first.
void Cable::noticePointer() {
    if (!Game::isWebLayout) return;
    PhysicsMovie*& hovered = physWorld->objectUnderMouse;
    const bool isOver = myMC->hitTestPoint(runtime().stage().pointer(), true);
    if (isOver && !hovered) {
        hovered = this;
    } else if (!isOver && hovered == this) {
        // Gives up the hover only if this cable holds it, so another element's hover survives.
        hovered = nullptr;
    }
}

}  // namespace kibbo
