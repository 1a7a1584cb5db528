/*
 * Moves the hint beside the actions button once the interface is initialized, as it needs the
 * button's position, and hides it on the world's ACTIONS event.
 */
#include "game/hints/tip_actions.h"

#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr double LARGE_SCALE = 2.5;

// From the button, in pixels.
constexpr Point OFFSET{-90, 0};
constexpr Point LARGE_OFFSET{-140, -10};

}  // namespace

void TipActions::setEventListeners(bool on) {
    Tip::setEventListeners(on);
    addRemEvList(physWorld, WorkZone::INTERFACE_INITIALIZED, &TipActions::moveToButton, on);
    addRemEvList(
        physWorld, WorkZone::ACTIONS, [this] { show(false); }, on);
}

void TipActions::moveToButton() {
    // Any scale but exactly 2.5 takes the smaller offset.
    setPos(getWZ()->actions_btn()->position() + (scaleX() == LARGE_SCALE ? LARGE_OFFSET : OFFSET));
}

}  // namespace kibbo
