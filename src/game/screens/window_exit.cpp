/*
 * Asks before leaving: one button closes the window, one also ends the application, and one opens
 * a link and leaves the window open.
 */
#include "game/screens/window_exit.h"

#include "engine/host/host.h"
#include "game/app/game.h"

namespace kibbo {

WindowExit::WindowExit() : WindowBase2("m_window_exit") {
    getMyMcsPropertiesFrom(i_mc,
                           {{"continue_btn", continue_btn}, {"exit_btn", exit_btn}, {"moregames_btn", moregames_btn}});
}

void WindowExit::exitApp() {
    constexpr double EXIT_DELAY_MS = 25;
    closeWindow();
    // The timer belongs to the game, not to this window, which has just been removed. Without a
    // NativeApp only the window closes.
    runtime().clock.callLater(*Game::iAm, EXIT_DELAY_MS, [] {
        if (Host* application = Game::NativeApp) application->exit();
    });
}

void WindowExit::onMyBtnClick(DisplayObject* clicked) {
    if (clicked == continue_btn) closeWindow();
    if (clicked == exit_btn) exitApp();
    if (clicked == moregames_btn) Game::gotoSponsor("moregames");
}

}  // namespace kibbo
