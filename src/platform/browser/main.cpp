// What the page calls: each function hands on to the one `BrowserGame`.
#include <cstdio>

#include "platform/browser/browser_game.h"

namespace platform::exports {
namespace {

/// Never destroyed: it ends with the page.
BrowserGame* game = nullptr;

/// An exception would reach the page without its message.
template <class Action>
auto reporting(Action action) {
    // Whatever the action returns passes through, so one wrapper serves exports that give a number
    // and those that give nothing.
    try {
        return action();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kibbo: %s\n", error.what());
        // The trap ends the call at once as an error on the page's side, so an action with a
        // result needs no value to return here.
        __builtin_trap();
    }
}

}  // namespace

// Must come before the other exports, which all go through `game`, null until then. The seed
// arrives as a double, the page's kind of number, which holds whole values exactly up to 2^53; the
// cast drops a fraction, and the value must not be negative.
void TO_PAGE(start)(int partNo, bool isWebLayout, int width, int height, double seed) {
    reporting([=] { game = new BrowserGame(partNo, isWebLayout, {width, height}, std::uint64_t(seed)); });
}

int TO_PAGE(tick)(double elapsedMs) {
    return reporting([=] { return game->tick(elapsedMs); });
}

void TO_PAGE(draw)() {
    reporting([] { game->draw(); });
}

int TO_PAGE(nextEntry)() {
    return reporting([] { return game->nextEntry(); });
}

void TO_PAGE(resize)(int width, int height) {
    reporting([=] { game->resize({width, height}); });
}

void TO_PAGE(pointerMove)(double x, double y, bool isFinger) {
    reporting([=] { game->pointerMove({x, y}, isFinger); });
}

void TO_PAGE(pointerDown)(double x, double y) {
    reporting([=] { game->pointerDown({x, y}); });
}

void TO_PAGE(pointerUp)(double x, double y, bool isFinger) {
    reporting([=] { game->pointerUp({x, y}, isFinger); });
}

void TO_PAGE(pointerLeave)() {
    reporting([] { game->pointerLeave(); });
}

void TO_PAGE(key)(int code, bool control, bool shift, bool pressed) {
    reporting([=] { game->key(engine::KeyboardEvent(code, control, shift), pressed); });
}

void TO_PAGE(setActive)(bool active) {
    reporting([=] { game->setActive(active); });
}

}  // namespace platform::exports
