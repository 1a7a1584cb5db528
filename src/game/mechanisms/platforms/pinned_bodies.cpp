#include "game/mechanisms/platforms/pinned_bodies.h"

#include "game/app/game.h"

namespace kibbo {
namespace {

constexpr double MOTOR_SPEED = -0.4;  // radians a second of the pin against the wheel

}  // namespace

void PhysicsSwing::createMyObject() {
    PhysicsMovie::createMyObject();
    createPin();
}

void RollingWheel::createMyObject() {
    myRestitution = 0;
    PhysicsMovie::createMyObject();
    createPin(std::nullopt, MOTOR_SPEED);
    Game::iAm->playSound("mechanism4_loop", x(), {.loop = true});
}

}  // namespace kibbo
