/*
 * Starts a looping stream sound at its x when it is created.
 */
#include "game/mechanisms/water/water_n.h"

#include "game/app/game.h"

namespace kibbo {

void WaterN::createMyObject() {
    PhysicsMovie::createMyObject();
    Game::iAm->playSound("stream_loop vol=0.5", x(), {.loop = true});
}

}  // namespace kibbo
