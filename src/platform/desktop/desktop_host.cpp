#include "platform/desktop/desktop_host.h"

#include <SDL.h>

#include <iostream>

namespace platform {
namespace {

/// The user's locale for messages, by the usual order of the variables.
std::string_view userLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = SDL_getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

DesktopHost::DesktopHost(engine::Storage& storage, Size stage, Window& window)
    : Host(storage), cursors_(window.cursors()) {
    info_.version = "DESKTOP 10,2,0";  // the first that has cursors
    info_.language = engine::languageOfLocale(userLocale());
    info_.screenWidth = stage.width;
    info_.screenHeight = stage.height;
    info_.dotsPerInch = window.dotsPerInch();
}

std::string DesktopHost::clipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopHost::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopHost::showPointer(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void DesktopHost::exit() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

void DesktopHost::launch(const std::string& address) {
    // SDL hands the address to xdg-open as one argument, without a shell.
    if (SDL_OpenURL(address.c_str()) != 0) std::cerr << "kibbo: cannot open " << address << '\n';
}

}  // namespace platform
