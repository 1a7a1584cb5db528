#include "game/app/fps_counter.h"

namespace kibbo {
namespace {

/// A second, less what adding up frame lengths may lose.
constexpr double UPDATE_MS = 1000 - 1e-3;

}  // namespace

FPSCounter::FPSCounter(Point at, std::uint32_t colour, std::optional<Colour> background)
    : tf(addChild(make<TextField>(TextDef{"----- fps", {TextFormat::Face::plain, 12, Colour::rgb(colour)}}))) {
    setPosition(at);
    tf->setBackground(background);
    tf->setAutoSize(true);
}

void FPSCounter::setEventListeners(bool on) {
    Base::setEventListeners(on);
    addRemFrameTick(&FPSCounter::tick, on);
}

void FPSCounter::tick() {
    ++ticks;
    const double elapsed = now() - last;
    if (elapsed < UPDATE_MS) return;
    const long tenths = std::lround(ticks / elapsed * 10000);
    const double right = tf->x() + tf->width();
    tf->setText(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " fps");
    tf->setX(right - tf->width());  // it stands at the screen's edge, so it grows to the left
    ticks = 0;
    last = now();
}

}  // namespace kibbo
