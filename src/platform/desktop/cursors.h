#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/host/host.h"
#include "platform/native/cairo_painter.h"

namespace platform {

/// The look of the system's pointer: one of the game's own cursors while that is selected, else the arrow or the hand.
class Cursors {
public:
    /// SDL's video side and the painter outlive it.
    explicit Cursors(CairoPainter& painter);

    void add(const std::string& name, const engine::Cursor& cursor);
    /// A name that was never added gives the pointer back to the system.
    void select(const std::string& name);
    void showHand(bool hand);

private:
    using Handle = std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)>;

    void apply() const;

    CairoPainter& painter_;
    Handle hand_;
    std::map<std::string, Handle> own_;
    std::string selected_;
    bool handShown_ = false;
};

}  // namespace platform
