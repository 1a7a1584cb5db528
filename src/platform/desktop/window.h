#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/desktop/cursors.h"
#include "platform/native/camera.h"

namespace platform {

/// Keeps SDL's video side running. Throws when there is no display.
class Video {
public:
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }

    /// The largest window of these proportions that leaves some of the desktop free around it.
    Size comfortableSize(Size proportions) const;
};

/// The resizable window that shows the stage, drawn anew at its own resolution and with bars where it does not fit.
class Window {
public:
    /// Throws when the window cannot be opened.
    Window(CairoPainter& painter, Size stage, Size size);

    /// Brings the window up to date.
    void show(engine::Stage& stage);

    /// The window has lost its pixels: the next `show` sends all of them.
    void invalidate() { intact_ = false; }

    bool isMinimised() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; }

    /// From the coordinates of SDL's pointer events.
    engine::Point toStage(int x, int y) const;

    /// Stage pixels in an inch of the screen.
    double dotsPerInch() const;

    Cursors& cursors() { return cursors_; }

private:
    Size size() const;
    void copy(const engine::PixelRect& area, SDL_Surface& surface) const;

    CairoPainter& painter_;
    Size stage_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    Cursors cursors_{painter_};
    /// On a dense screen there are more of these than the window's size says.
    Size pixels_;
    std::optional<Camera> camera_;
    bool intact_ = false;
};

}  // namespace platform
