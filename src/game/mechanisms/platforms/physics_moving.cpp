/*
 * Drives a body to and fro by setting its velocity in each frame. `createMyObject` lays the route
 * and heads for the far end; `onEF` steers until the destination is reached or passed, and
 * `turnRound` then swaps the ends. `hold` suspends the driving but keeps the leg, so a release
 * resumes it.
 */
#include "game/mechanisms/platforms/physics_moving.h"

#include "game/app/game.h"
#include "game/frame/my_func.h"

namespace kibbo {
namespace {

constexpr double UPWARD_TRIM = 0.31;  // metres a second that make up for one frame of gravity
constexpr double MAX_SAG = 1;         // pixels off a level route
constexpr double LANDING_NORMAL_Y = -0.9;
constexpr double LANDING_SPEED = 1;  // metres a second
constexpr double LANDING_GAP_MS = 100;

double sign(double value) {
    return (value > 0) - (value < 0);
}

}  // namespace

PhysicsMoving::PhysicsMoving(std::string_view tag) : PhysicsMovie(tag) {
    pushMe = false;
    objInfoParams.add("dx", dx);
    objInfoParams.add("dy", dy);
    objInfoParams.add("speed", speed);
    objInfoParams.add("rotate", rotate);
    objInfoParams.add("sndChangeDir", sndChangeDir);
    objInfoParams.add("sndMoving", sndMoving);
}

void PhysicsMoving::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&PhysicsMoving::onEF, on);
    setContactListeners(on);
}

void PhysicsMoving::createMyObject() {
    myDensity = myBigDensity;
    myAngularDamping = 0;
    PhysicsMovie::createMyObject();
    aBody->setVehicle(true);
    setStartEnd();
    headFor(true);
}

void PhysicsMoving::setStartEnd() {
    start_ = position();
    end_ = start_ + Point{dx, dy};
}

void PhysicsMoving::headFor(bool end) {
    towardsEnd_ = end;
    destination_ = end ? end_ : start_;
    heading_ = {sign(destination_.x - x()), sign(destination_.y - y())};
}

void PhysicsMoving::hold(bool held) {
    // Only a change from held to driven wakes the body; repeating the same value has no effect.
    if (std::exchange(isSwitchedOn, held) && !held) wakeUp();
}

void PhysicsMoving::onEF() {
    const bool driven = aBody && !isSwitchedOn;
    if (!isNone(sndMoving)) loop_ = Game::iAm->playStopLoop(driven, loop_, sndMoving, x());
    if (!driven) return;

    const Point toGo = destination_ - position();
    // A product is positive while that axis still has way to go, and an unused axis gives 0.
    // Heading (1, 0) with 3 pixels left gives 3 and drives on; 2 pixels past gives -2 and turns.
    if (heading_.x * toGo.x <= 0 && heading_.y * toGo.y <= 0) return turnRound();
    setVelocity({toGo.x == 0 ? 0 : heading_.x * speed, heading_.y * speed - UPWARD_TRIM});
    if (dy == 0 && std::abs(y() - start_.y) > MAX_SAG) setPos(Point{x(), start_.y});
}

void PhysicsMoving::turnRound() {
    // Snapping to the exact end keeps the overshoot of one leg out of the next, and `headFor`
    // works out the new heading from this position.
    setPosition(destination_);
    headFor(!towardsEnd_);
    if (rotate) setScaleX(-scaleX());
    // A stone thuds only where it strikes.
    if (!isNone(sndChangeDir) && (classS != "stone_1" || !towardsEnd_)) playSoundHere(sndChangeDir);
    afterChangeDir();
}

void PhysicsMoving::onContactMe(PhysicsMovie*, EventAddContact& contact, bool) {
    const double fall = velocity().y;
    if (isNone(sndChangeDir) || contact.point.normal.y >= LANDING_NORMAL_Y || fall <= LANDING_SPEED) return;
    if (lastLandingMs_ && now() - *lastLandingMs_ <= LANDING_GAP_MS) return;
    lastLandingMs_ = now();
    // The volume grows with the root of the fall: 4 metres a second gives 0.5, and 16 or more
    // gives the full 1.
    playSoundHere(sndChangeDir + " vol=" + MyFunc::numberText(std::min(1.0, std::sqrt(fall) / 4)));
}

}  // namespace kibbo
