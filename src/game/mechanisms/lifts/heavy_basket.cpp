#include "game/mechanisms/lifts/heavy_basket.h"

#include "game/app/game.h"
#include "game/mechanisms/throwing/item_throw.h"

namespace kibbo {
namespace {

constexpr std::string_view CREAKING = "b6_basket";
constexpr double CREAKING_FORCE = 86;  // newtons that the motor holds
constexpr double PLAIN_FORCE = 29.5;
constexpr double SINKING = 0.3;   // pixels a frame
constexpr double THUD_SPEED = 1;  // metres a second downwards

}  // namespace

HeavyBasket::HeavyBasket(std::string_view tag) : PhysicsLift(tag) {
    isPusher = true;
    maxMotorForce = classS == CREAKING ? CREAKING_FORCE : PLAIN_FORCE;
}

void HeavyBasket::createMyObject() {
    PhysicsLift::createMyObject();
    jumpingThrough = false;
}

void HeavyBasket::onEF() {
    PhysicsLift::onEF();
    if (velocity().y <= THUD_SPEED) hasThudded_ = false;
    if (classS == CREAKING) creak();
    previousY_ = y();
}

void HeavyBasket::creak() {
    const bool sinks = previousY_ && y() - *previousY_ > SINKING;
    sinking_ = Game::iAm->playStopLoop(sinks, sinking_, "mechanism1_loop", x());
}

void HeavyBasket::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    PhysicsLift::onContactMe(other, contact, isAdd);
    if (other->isFamily<ItemThrow>()) other->canBeThrown = 0;
    // A fall onto something that rests is reported at every step of the contact: it thuds once.
    if (hasThudded_ || velocity().y <= THUD_SPEED || other->velocity().y != 0) return;
    hasThudded_ = true;
    playSoundHere("kibb_fall3");
}

}  // namespace kibbo
