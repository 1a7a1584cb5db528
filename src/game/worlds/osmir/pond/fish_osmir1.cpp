/*
 * Keeps a fish swimming between two edges and diverts it to food. Each frame tick moves a
 * fractional x towards destX, except while the turning clip runs or no destination is set. On
 * arrival a patrolling fish makes for the other edge, while one that came for food rests until a
 * delayed call picks an edge at random.
 */
#include "game/worlds/osmir/pond/fish_osmir1.h"

#include "game/frame/my_func.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/lifts/moving_tank.h"

namespace kibbo {
namespace {

constexpr double MAX_SPEED = 3;  // px a frame
constexpr double DIST_SLOW = 100;
constexpr double DIST_ARRIVED = 35;
constexpr double REST_S = 3;

constexpr int FRAME_SWIM = 1;
constexpr int FRAME_TURN = 2;
constexpr int FRAME_REST = 3;

}  // namespace

FishOsmir1::FishOsmir1(std::string_view tag)
    : PhysicsMovie(tag), myNum(tag.back() - '0'), ownSpeed(runtime().random.between(1, 1.5)) {
    collideMyBits = 0;
}

void FishOsmir1::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&FishOsmir1::onEF, on);
    addRemEvList(physWorld, MovingTank::EVENT_FULL_OFF, &FishOsmir1::onFood, on);
}

void FishOsmir1::createMyObject() {
    myDensity = 0;  // it keeps its depth, with nothing to lie on
    PhysicsMovie::createMyObject();
    floatX = x();
    direction = scaleX() > 0 ? 1 : -1;
    setDestX(direction > 0 ? rightEdge : leftEdge);
}

void FishOsmir1::setDestX(double to) {
    destX = to;
    const int towards = x() < to ? 1 : -1;
    // The new direction is stored and the old one compared in one step. A fish already facing the
    // right way only gets a new destination, and a turn in progress is left to finish.
    if (std::exchange(direction, towards) == towards) {
        if (!isRotating) myMC->gotoAndStop(FRAME_SWIM);
        return;
    }
    isRotating = true;
    myMC->gotoAndStop(FRAME_TURN);
    MovieClip* turn = myMC->childAt(0)->asClip();
    addRemFrameScript(turn, turn->totalFrames(), true, [this] { onTurned(); });
}

void FishOsmir1::onTurned() {
    myMC->gotoAndStop(FRAME_SWIM);
    isRotating = false;
    setScaleX(std::copysign(scaleX(), direction));
}

void FishOsmir1::onEF() {
    if (!destX || isRotating) return;
    const double distance = std::abs(x() - *destX);
    if (distance < DIST_ARRIVED) return arrive();
    // A hurrying fish slows as it nears the food: the factor is 3 from 100 pixels or more, and 2
    // at 50. On patrol it is 1, and ownSpeed multiplies either.
    const double speed = isHurry ? 1 + std::min(distance / DIST_SLOW, 1.0) * (MAX_SPEED - 1) : 1;
    floatX += speed * direction * ownSpeed;
    setPos(Point{floatX, getPosW().y});
}

void FishOsmir1::arrive() {
    if (!std::exchange(isHurry, false)) return setDestX(*destX == leftEdge ? rightEdge : leftEdge);
    // With no destination onEF does nothing, so the fish stays put until swimAway or new food.
    destX.reset();
    myMC->gotoAndStop(FRAME_REST);
    swimAwayCall_ = funcLater([this] { swimAway(); }, REST_S);
}

void FishOsmir1::swimAway() {
    setDestX(runtime().random.fraction() < 0.5 ? leftEdge : rightEdge);
}

void FishOsmir1::onFood(TextEvent& event) {
    isHurry = true;
    setDestX(MyFunc::toNumber(event.text).value());
    // A call left over from an earlier rest would otherwise replace the food's place with an edge.
    cancelLater(swimAwayCall_);
}

}  // namespace kibbo
