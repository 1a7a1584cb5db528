/*
 * Opens the window and keeps its pixels in step with the stage. For each picture a camera draws
 * the stage into a frame of the viewport's size, and the changed areas are converted into SDL's
 * window surface at the viewport's place. A new pixel size replaces the camera, and this or a call
 * to invalidate makes the next picture a full one. Pointer positions take the opposite way, from
 * window to stage.
 */
#include "platform/desktop/window.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {
namespace {

constexpr double SHARE_OF_DESKTOP = 0.85;
constexpr Size SMALLEST_WINDOW{260, 200};
constexpr float USUAL_DOTS_PER_INCH = 96;

}  // namespace

Video::Video() {
    // By default SDL keeps the screen saver off while a program runs.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself SDL falls back on drivers that show nothing, and the game would run unseen.
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The reason is copied before SDL shuts down and may drop it. The destructor does not run
        // after a throwing constructor, so SDL_Quit is called here.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on (" + reason + ")");
    }
    // X11 takes pixels as they are; by way of OpenGL they would cost more time and far more memory.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Size Video::comfortableSize(Size proportions) const {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return proportions;
    // A usable desktop of 1920x1080 leaves a box of 1632x918 to fit into.
    const Viewport fitted(proportions, {int(desktop.w * SHARE_OF_DESKTOP), int(desktop.h * SHARE_OF_DESKTOP)});
    return {fitted.area.width, fitted.area.height};
}

Window::Window(CairoPainter& painter, Size stage, Size size) : painter_(painter), stage_(stage) {
    window_.reset(SDL_CreateWindow("Kibbo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw std::runtime_error(std::string("the window cannot be opened: ") + SDL_GetError());
    // A window opened smaller than the usual minimum must not be forced to grow: 240x320 gets a
    // minimum of 240x200.
    SDL_SetWindowMinimumSize(window_.get(), std::min(size.width, SMALLEST_WINDOW.width),
                             std::min(size.height, SMALLEST_WINDOW.height));
}

void Window::show(engine::Stage& stage) {
    // Fetched anew for each picture, because resizing the window makes the old surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) throw std::runtime_error(std::string("the window cannot be drawn in: ") + SDL_GetError());
    if (const Size pixels{surface->w, surface->h}; pixels != pixels_) {
        pixels_ = pixels;
        camera_.emplace(painter_, stage_, pixels);
        intact_ = false;
    }

    const std::vector<engine::PixelRect> changed = camera_->shoot(stage);
    // Only this branch paints the bars; the partial one below stays within the viewport. The frame
    // was brought up to date just above, so it can be copied whole.
    if (!std::exchange(intact_, true)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        copy(camera_->frame().bounds(), *surface);
        SDL_UpdateWindowSurface(window_.get());
        return;
    }
    const engine::PixelRect& place = camera_->viewport().area;
    std::vector<SDL_Rect> rects;
    for (const engine::PixelRect& area : changed) {
        copy(area, *surface);
        // Changed areas count from the frame's corner, SDL's from the window's: x 20 in a frame
        // placed at 100 becomes 120.
        rects.push_back({place.x + area.x, place.y + area.y, area.width, area.height});
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

void Window::copy(const engine::PixelRect& area, SDL_Surface& surface) const {
    const engine::PixelRect& place = camera_->viewport().area;
    // The frame is exactly as wide as the viewport's area, without gaps: in one 100 wide, the
    // pixel at x 3, y 2 has index 203. The surface may pad its rows, hence the pitch in bytes
    // below.
    const std::uint32_t* from = &camera_->frame().pixels()[std::size_t(area.y) * place.width + area.x];
    auto* to = static_cast<std::uint8_t*>(surface.pixels) + std::size_t(place.y + area.y) * surface.pitch +
               (place.x + area.x) * surface.format->BytesPerPixel;
    SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_XRGB8888, from, place.width * int(sizeof *from),
                      surface.format->format, to, surface.pitch);
}

Size Window::size() const {
    Size size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

engine::Point Window::toStage(int x, int y) const {
    // Uses the window's size rather than its pixels, since SDL counts pointer positions in the
    // former and the two differ on dense screens.
    return Viewport(stage_, size()).toStage({double(x), double(y)});
}

double Window::dotsPerInch() const {
    float dots = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dots, nullptr, nullptr) != 0 || dots <= 0) {
        dots = USUAL_DOTS_PER_INCH;
    }
    // At 96 dots per inch and a scale of 1.5, an inch holds 64 stage pixels.
    return dots / Viewport(stage_, size()).scale.y;
}

}  // namespace platform
