#pragma once

#include <filesystem>
#include <memory>

#include "engine/display/renderer.h"
#include "platform/common/viewport.h"
#include "platform/native/cairo_painter.h"

namespace platform {

/// Takes pictures of a stage, as a window of a given size would show it.
class Camera {
public:
    /// The painter must outlive the camera.
    Camera(CairoPainter& painter, Size stage, Size picture);

    /// Brings `frame` up to date, and gives the areas of it that changed.
    std::vector<engine::PixelRect> shoot(engine::Stage& stage);

    /// The stage as it was last shot, without bars.
    const CairoSurface& frame() const { return *frame_; }
    const Viewport& viewport() const { return viewport_; }

    /// Shoots, and writes the whole picture with its bars. Throws when the file cannot be written.
    void savePng(engine::Stage& stage, const std::filesystem::path& file);

private:
    CairoPainter& painter_;
    Size picture_;
    Viewport viewport_;
    std::unique_ptr<CairoSurface> frame_;
    engine::Renderer renderer_;
};

}  // namespace platform
