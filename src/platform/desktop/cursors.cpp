/*
 * Draws the game's cursor pictures into pixels, makes SDL cursors of them by name, and shows the
 * one that fits the current state. `add`, `select` and `showHand` each change a part of that state
 * and leave the choice to `apply`, so a name may be selected before its picture is added.
 */
#include "platform/desktop/cursors.h"

#include <utility>

#include "engine/display/bitmap.h"
#include "engine/display/renderer.h"
#include "engine/display/stage.h"

namespace platform {
namespace {

/// SDL wants colours that are not multiplied by their opacity.
std::uint32_t straightened(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    // A premultiplied channel is at most its alpha, so the result stays within 255: 64 at alpha
    // 128 gives 64 * 255 / 128 = 127.
    const auto channel = [&](int shift) { return (pixel >> shift & 0xFF) * 0xFF / alpha << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Cursors::Cursors(CairoPainter& painter)
    : painter_(painter), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {}

void Cursors::add(const std::string& name, const engine::Cursor& cursor) {
    const engine::Rect& size = cursor.picture->rect();
    const auto frame = painter_.makeFrame(int(std::ceil(size.width)), int(std::ceil(size.height)));
    const auto sheet = engine::make<engine::Stage>(size.width, size.height);
    sheet->addChild(engine::make<engine::Bitmap>(cursor.picture));
    engine::Renderer(painter_, engine::Colour::rgb(0, 0)).render(*sheet, *frame, {});

    const int width = frame->width(), height = frame->height();
    std::vector<std::uint32_t> pixels;
    for (const std::uint32_t pixel : frame->pixels()) pixels.push_back(straightened(pixel));
    // The surface borrows `pixels` instead of copying them, so they are declared first and outlive
    // it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    Handle made(SDL_CreateColorCursor(surface.get(), std::clamp(int(cursor.hotSpot.x), 0, width - 1),
                                      std::clamp(int(cursor.hotSpot.y), 0, height - 1)),
                SDL_FreeCursor);
    // When SDL makes no cursor, an earlier one of that name stays in use.
    if (made) own_.insert_or_assign(name, std::move(made));
    apply();
}

void Cursors::select(const std::string& name) {
    selected_ = name;
    apply();
}

void Cursors::showHand(bool hand) {
    if (std::exchange(handShown_, hand) != hand) apply();
}

void Cursors::apply() const {
    const auto own = own_.find(selected_);
    // The selected name's own cursor wins over the hand, which is remembered and shows again once
    // a name without one is selected.
    SDL_SetCursor(own != own_.end() ? own->second.get() : handShown_ ? hand_.get() : SDL_GetDefaultCursor());
}

}  // namespace platform
