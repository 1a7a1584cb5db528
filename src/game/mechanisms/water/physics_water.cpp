/*
 * Makes whatever touches the water swim if it can, and shifts the water's body by a fixed amount
 * in each tick. The shift starts at creation without an id, otherwise on a switch's signal, and
 * ends when the listeners are turned off.
 */
#include "game/mechanisms/water/physics_water.h"

namespace kibbo {

PhysicsWater::PhysicsWater(std::string_view tag) : PhysicsMovie(tag) {
    myFriction = 1;
    myRestitution = 0;
    collideMyBits = GameSettings::BITS_WATER2;
    objInfoParams.truncate(TRANSFORM_ATTRIBUTES);
    startIndexForPanel = TRANSFORM_ATTRIBUTES;
    objInfoParams.add("velocityUp", velocityUp);
    objInfoParams.add("velocityLeft", velocityLeft);
    objInfoParams.add("id", id);
}

void PhysicsWater::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    setContactListeners(on);
    if (!on) addRemFrameTick(&PhysicsWater::move, false);
}

void PhysicsWater::createMyObject() {
    PhysicsMovie::createMyObject();
    if (!id) startMoving();
}

void PhysicsWater::onContactMe(PhysicsMovie* other, EventAddContact&, bool isAdd) {
    if (isAdd) other->swimIfCan();
}

void PhysicsWater::startMoving() {
    if (velocityUp != 0 || velocityLeft != 0) addRemFrameTick(&PhysicsWater::move, true);
}

void PhysicsWater::move() {
    // Up is towards smaller y: at y = 5 a velocityUp of 0.01 gives 4.99.
    aBody->setTransform(getPos() - Point{velocityLeft, velocityUp}, aBody->angle());
}

}  // namespace kibbo
