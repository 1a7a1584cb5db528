#pragma once

#include <SDL.h>

#include "engine/runtime.h"
#include "platform/desktop/window.h"

namespace platform {

/// Turns SDL's events into the stage's. SDL reports the first finger on a touch screen as a mouse.
class Input {
public:
    /// With `asPhone` the mouse stands for a finger, which never hovers, and Escape for the back key.
    Input(engine::Runtime& runtime, Window& window, bool asPhone)
        : runtime_(runtime), window_(window), asPhone_(asPhone) {}

    void handle(const SDL_Event& event);

private:
    void onMotion(const SDL_MouseMotionEvent& event);
    void onButton(const SDL_MouseButtonEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onWindow(const SDL_WindowEvent& event);
    bool isFinger(Uint32 mouse) const { return asPhone_ || mouse == SDL_TOUCH_MOUSEID; }

    engine::Runtime& runtime_;
    Window& window_;
    bool asPhone_;
    /// The game starts active, so the window's first gain of the focus is no news.
    bool active_ = true;
};

}  // namespace platform
