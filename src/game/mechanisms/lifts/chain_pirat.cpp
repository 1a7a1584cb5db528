#include "game/mechanisms/lifts/chain_pirat.h"

#include <algorithm>

#include "game/characters/character_other.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr int KNOCK_FRAME = 2;
constexpr double LOOSE_BOX_DENSITY = 0.1;

PhysicsMovie* firstOtherCharacter(const PhysicsWorld& world) {
    for (PhysicsMovie* element : world.physObjs) {
        if (element->isFamily<CharacterOther>()) return element;
    }
    return nullptr;
}

/// The part of a move from `at` that stays on the near side of `low` and `high`, each of which is no bound when 0; a
/// move that already points back inside is kept whole.
double withinBounds(double at, double move, double low, double high) {
    if (move > 0 && high != 0) return std::max(0.0, std::min(move, high - at));
    if (move < 0 && low != 0) return std::min(0.0, std::max(move, low - at));
    return move;
}

}  // namespace

ChainPirat::ChainPirat(std::string_view tag) : PhysicsMovedBy(tag) {
    objInfoParams.add("minX", minX);
    objInfoParams.add("maxX", maxX);
    objInfoParams.add("minY", minY);
    objInfoParams.add("maxY", maxY);
}

Point ChainPirat::allowedMove(Point move) const {
    const Point at = position();
    return {withinBounds(at.x, move.x, minX, maxX), withinBounds(at.y, move.y, minY, maxY)};
}

void ChainPirat::createMyObject() {
    PhysicsMovedBy::createMyObject();
    box = physWorld->getPairById(this, "box5");
}

void ChainPirat::onEF() {
    PhysicsMovedBy::onEF();
    if (!std::exchange(hasLooked_, true)) pirat = firstOtherCharacter(*physWorld);
    if (pirat && !knockedOut_ && pirat->hitTestPoint(globalPoint())) knockOut();
}

// Once: the chain stays inside him for many frames, and he can be knocked out only the one time.
void ChainPirat::knockOut() {
    knockedOut_ = true;
    myMC->gotoAndStop(KNOCK_FRAME);
    pirat->die(this);
    playSoundHere("wood_crash vol=0.4");
    if (box) box->changeDensity(LOOSE_BOX_DENSITY);
}

}  // namespace kibbo
