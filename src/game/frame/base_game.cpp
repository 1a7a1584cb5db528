/*
 * Keeps one screen at a time in a layer of its own and puts windows above it in that same layer.
 * `goFrame` closes the registered windows before it swaps the screen. The list holds a window
 * until the next `goFrame`, even if it was closed earlier; such a `BaseWindow` has no parent and
 * so declines the back key.
 */
#include "game/frame/base_game.h"

#include "engine/display/stage.h"
#include "engine/host/host.h"
#include "game/frame/base_window.h"

namespace kibbo {

BaseGame::BaseGame() : CustomPointer(static_cast<Container&>(*this)), screensLayer_(addChild(make<Container>())) {
    iAm = this;
}

BaseGame::~BaseGame() {
    // A game made later may have taken over `iAm`, and that one must stay.
    if (iAm == this) iAm = nullptr;
}

void BaseGame::goToLink(const std::string& address) {
    host().openLink(address);
}

void BaseGame::setEventListeners(bool on) {
    Base::setEventListeners(on);
    addRemEvList(this, MOUSE_DOWN, &BaseGame::onMyBtnDown, on);
    addRemFrameTick(&BaseGame::onEF, on);
}

void BaseGame::onEF() {
    if (advanceFade()) dispatchEvent(MUSIC_FADED);
}

void BaseGame::goFrame(BaseScreen* screen) {
    // Closing a window may itself change the screen, so the list is taken first.
    for (const OpenWindow& open : std::exchange(windows_, {})) open.window->closeWindow();
    // Set before the screen joins the display list, so that it can reach the game as soon as it is
    // shown.
    screen->myGame = this;
    swapFrame(screen);
}

void BaseGame::swapFrame(BaseScreen* screen) {
    removeCurrentScreen();
    currentScreen = screen;
    screensLayer_->addChild(screen);
    runtime().stage().setFocus(nullptr);
}

void BaseGame::removeCurrentScreen() {
    if (currentScreen) currentScreen->removeMe();
    currentScreen = nullptr;
}

BaseWindow* BaseGame::addWindow(BaseWindow* window, double x, double y) {
    window->setPosition({x, y});
    window->myGame = this;
    window->myScreen = currentScreen.get();
    addWindow_simple(window);
    return screensLayer_->addChild(window);
}

// A window that is no `Object` gets a null `keep`. The list then does not hold it, and it must
// outlive its entry.
void BaseGame::addWindow_simple(IWindow* window) {
    windows_.push_back({dynamic_cast<Object*>(window), window});
}

void BaseGame::androidBackButton(Event& event) {
    // A copy, because a handler may open a window or change the screen and so alter the list. The
    // oldest window is asked first, and asking stops at the first that takes the key.
    const std::vector<OpenWindow> windows = windows_;
    const bool taken =
        std::any_of(windows.begin(), windows.end(), [](const OpenWindow& open) { return open.window->adroidBack(); }) ||
        (currentScreen && currentScreen->adroidBack());
    if (!taken) return;
    event.preventDefault();
    event.stopImmediatePropagation();
}

}  // namespace kibbo
