#pragma once

#include <memory>
#include <vector>

#include "engine/display/painter.h"

namespace engine {

class Stage;

/// Keeps a surface showing the stage, and repaints only what has changed since the last time.
class Renderer {
public:
    /// The painter must outlive the renderer. Where the stage is bare, `background` shows.
    explicit Renderer(Painter& painter, Colour background = {});
    ~Renderer();

    /// Brings `target` up to date; `view` leads from stage coordinates to its pixels. Gives a few areas that hold all
    /// that changed: none when nothing did, and the whole target when it is another than last time, in address or
    /// size, or has lost its pixels.
    std::vector<PixelRect> render(Stage& stage, Surface& target, const Matrix& view);

    /// The target has lost its pixels: the next `render` paints all of it.
    void invalidate();

    /// The memory that the kept rasters take.
    std::size_t cachedBytes() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
