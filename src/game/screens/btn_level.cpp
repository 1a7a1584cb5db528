/*
 * Keeps three clips for up, over and down, and shows one of them at a time. Number, colour and
 * lock are written to all three, so that the pointer's moves change only the look of the button.
 * Turning the listeners on resets it to open and not current, so a lock or mark has to be set
 * after that.
 */
#include "game/screens/btn_level.h"

#include "game/app/game.h"
#include "game/frame/my_func.h"

namespace kibbo {
namespace {

constexpr int LOOKS = 3;
constexpr std::uint32_t CURRENT_COLOUR = 0xFFFF99;
constexpr std::uint32_t LOCKED_COLOUR = 0xE1D2B1;
constexpr std::uint32_t OPEN_COLOUR = 0xFFFFFF;

}  // namespace

BtnLevel::BtnLevel(std::string_view clipClass)
    : i_mc(addChild(makeClip(clipClass))), states{i_mc->clip("up_mc"), i_mc->clip("over_mc"), i_mc->clip("down_mc")} {
    mouseChildren = false;
    setButtonMode(true);
}

void BtnLevel::setEventListeners(bool on) {
    Base::setEventListeners(on);
    if (on) {
        showNum(false);
        setState(State::up);
    }
    // Without a mouse there is no hovering, and the button stays in its up state.
    if (!Game::isWebLayout) return;
    addRemEvList(
        this, MOUSE_OVER, [this] { setState(State::over); }, on);
    addRemEvList(
        this, MOUSE_OUT, [this] { setState(State::up); }, on);
    addRemEvList(
        this, MOUSE_DOWN, [this] { setState(State::down); }, on);
    addRemEvList(
        this, MOUSE_UP, [this] { setState(State::over); }, on);
}

void BtnLevel::showNum(bool locked) {
    for (MovieClip* state : states) {
        // The look goes by num even when displayNum changes the digits: 3 gives frame 1, 4 gives 2
        // and 5 gives 3.
        state->gotoAndStop(num % LOOKS + 1);
        if (num) state->clip("nums_mc")->gotoAndStop(displayNum.value_or(num));
    }
    showCurrent(false, locked);
}

void BtnLevel::showCurrent(bool current, bool locked, std::optional<std::uint32_t> colour) {
    // A given colour wins over all of these, and current wins over locked.
    const std::uint32_t usual = current ? CURRENT_COLOUR : locked ? LOCKED_COLOUR : OPEN_COLOUR;
    for (MovieClip* state : states) {
        MyFunc::recolour(colour.value_or(usual), state->clip("nums_mc")->childAt(0));
        if (DisplayObject* lock = state->child("lock_mc")) lock->visible = locked;
    }
    if (DisplayObject* mark = i_mc->child("current_mc")) mark->visible = current;
    setButtonMode(!locked);
}

/// A locked button answers the pointer like an open one; only its press leads nowhere.
void BtnLevel::setState(State state) {
    // The state is used as an index, so the order of State must match that of the clips: up, over,
    // down.
    for (MovieClip* clip : states) clip->visible = clip == states[int(state)];
}

}  // namespace kibbo
