#include "game/mechanisms/climbing/cable.h"

#include <algorithm>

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
    while (const DisplayObject* point = myMC->child("p" + std::to_string(points.size() + 1)))
        points.push_back(parent()->globalToLocal(point->localToGlobal()));
    std::stable_sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x; });
}

std::optional<double> Cable::getCurHeight(double atX) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point from = points[i - 1], to = points[i];
        if (from.x <= atX && atX < to.x) return from.y + (to.y - from.y) * (atX - from.x) / (to.x - from.x);
    }
    return std::nullopt;
}

void Cable::onEF() {
    for (CharacterHero* hero : getWZ()->vividi) {
        const std::optional<double> rope = getCurHeight(hero->x());
        if (hero->isFlying() && rope && std::abs(hero->y() - *rope) < CATCH_DY) hero->climb(this, true, true);
    }
}

}  // namespace kibbo
