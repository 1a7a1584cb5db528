/*
 * Steers a runner by polling: onEF looks for a way point that the runner has reached, obey turns
 * its rotation into an order, and run carries out the two directions. Without a runner the ticks
 * do nothing.
 */
#include "game/mechanisms/climbing/check_points.h"

#include "game/characters/character_other.h"
#include "game/frame/design_space.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr Point REACH{10, 20};    // px from the runner's origin
constexpr Point LEAP{0.7, -0.5};  // of a jump, to get off in the new direction while in the air
constexpr double JUMP_POWER = 1.1;
constexpr std::string_view CRY = "papuas_hia";

}  // namespace

void CheckPoints::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&CheckPoints::onEF, on);
}

void CheckPoints::createMyObject() {
    PhysicsMovie::createMyObject();
    visible = false;
    runner = physWorld->getPairById<CharacterOther>(this, {});
    if (runner) runner->goVelocity *= 2;
}

void CheckPoints::onEF() {
    if (!runner) return;
    for (DisplayObject* point : myMC->children()) {
        // Skipping the last point fired stops it from repeating its order while the runner is
        // still on it. It can fire again once another point has fired.
        if (point == curPoint || !isReached(*point)) continue;
        curPoint = point;
        return obey(int(std::lround(point->rotation())));
    }
}

bool CheckPoints::isReached(const DisplayObject& point) const {
    const Point onStage = point.localToGlobal();
    const Point offset = parent()->globalToLocal(onStage) - runner->position();
    // Both limits are strict, so an offset of (9, 19) passes and (10, 0) doesn't; the point must
    // also hit the runner's shape.
    return std::abs(offset.x) < REACH.x && std::abs(offset.y) < REACH.y && runner->hitTestPoint(onStage);
}

void CheckPoints::obey(int degrees) {
    if (degrees == 0) return run(1);
    if (std::abs(degrees) == 180) return run(-1);
    // Other angles, such as 45, give no order, but the point still counts as the last one fired.
    if (std::abs(degrees) != 90) return;
    degrees > 0 ? runner->setState(Character::_STAND) : runner->jumpUp(JUMP_POWER);
    runner->playMySound(CRY);
}

void CheckPoints::run(int direction) {
    // Read before the state is overwritten below, since it decides whether the turn needs a leap.
    const bool wasFlying = runner->state() == Character::_FLY;
    runner->setState(Character::_STAND);
    if (wasFlying) runner->jump(0, LEAP.x * direction, LEAP.y);
    // The target is an edge of the design space at the runner's own height, so he keeps going
    // until another order.
    runner->go(Point{direction > 0 ? DESIGN_WIDTH : 0, runner->y()});
}

}  // namespace kibbo
