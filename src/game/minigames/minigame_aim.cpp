#include "game/minigames/minigame_aim.h"

#include <cmath>

#include "engine/display/stage.h"
#include "game/app/game.h"

namespace kibbo {

MinigameAim::MinigameAim() : arrow_mc(makeClip(Game::isWebLayout ? "mc_throw_arrow" : "mc_throw_arrow_mobile")) {}

EventType<MouseEvent> MinigameAim::trigger() {
    return Game::isWebLayout ? MOUSE_DOWN : MOUSE_UP;
}

bool MinigameAim::follow(bool rightOnly) {
    // Before the pointer has come into the window it stands nowhere: the arrow keeps looking ahead.
    if (!runtime().stage().pointerIsPresent()) return false;
    const Point seen = arrow_mc->mouse();
    if (seen.x == mouseArrow.x && seen.y == mouseArrow.y) return false;
    mouseArrow = seen;

    arrow_mc->setRotation(0);
    const Point pointer = arrow_mc->mouse();
    const double degrees = toDegrees(std::atan2(pointer.y, pointer.x));
    arrow_mc->setRotation(rightOnly && std::abs(degrees) > 90 ? degrees + 180 : degrees);
    return true;
}

}  // namespace kibbo
