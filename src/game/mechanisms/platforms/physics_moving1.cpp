/*
 * Slides a slab by an equal step in each frame once it is switched on, with a loop that sounds
 * only meanwhile, until the step count runs out.
 */
#include "game/mechanisms/platforms/physics_moving1.h"

#include "game/app/game.h"

namespace kibbo {

PhysicsMoving1::PhysicsMoving1(std::string_view tag) : PhysicsMovie(tag), in_mc(myMC->clip("in_mc")) {
    objInfoParams.add("dx", dx);
    objInfoParams.add("dy", dy);
    objInfoParams.add("useInMc", useInMc);
}

void PhysicsMoving1::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&PhysicsMoving1::onEF, on);
}

void PhysicsMoving1::createMyObject() {
    PhysicsMovie::createMyObject();
    startP = position();
    if (in_mc) startInP = in_mc->position();
}

void PhysicsMoving1::onEF() {
    const bool slides = isOn && steps <= stepsNeed;
    loop_ = Game::iAm->playStopLoop(slides, loop_, "mechanism1_loop", x());
    if (!slides) return;
    ++steps;
    setPos(getPosW() + Point{dx, dy} / stepsNeed);
}

void PhysicsMoving1::setPositionSpecial(Point) {
    if (!useInMc || !in_mc) return;
    // The child takes over the whole displacement and the clip goes back to its start: 10 pixels
    // right of `startP` puts `in_mc` 10 right of `startInP`.
    in_mc->setPosition(startInP + position() - startP);
    setPosition(startP);
}

}  // namespace kibbo
