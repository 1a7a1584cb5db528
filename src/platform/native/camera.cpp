/*
 * Renders the stage into a frame that covers only the viewport's area, and adds the bars just for
 * saved files.
 */
#include "platform/native/camera.h"

namespace platform {

// The viewport must be initialised before the frame, which takes its size from it.
Camera::Camera(CairoPainter& painter, Size stage, Size picture)
    : painter_(painter),
      picture_(picture),
      viewport_(stage, picture),
      frame_(painter.makeFrame(viewport_.area.width, viewport_.area.height)),
      renderer_(painter) {}

std::vector<engine::PixelRect> Camera::shoot(engine::Stage& stage) {
    return renderer_.render(stage, *frame_, viewport_.view());
}

void Camera::savePng(engine::Stage& stage, const std::filesystem::path& file) {
    // The list of changes is not needed here, only the updated frame.
    shoot(stage);
    const engine::PixelRect& area = viewport_.area;
    const auto picture = painter_.makeFrame(picture_.width, picture_.height);
    picture->clear(picture->bounds(), engine::Colour::rgb(0x000000));
    picture->blit(*frame_, engine::Matrix::translation(area.x, area.y), area, 1, engine::Surface::Blend::over);
    picture->writePng(file);
}

}  // namespace platform
