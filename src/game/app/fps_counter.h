#pragma once

#include <cstdint>

#include "engine/display/text_field.h"
#include "game/frame/base.h"

namespace kibbo {

/// Shows the frames of the last second.
class FPSCounter : public Base {
public:
    explicit FPSCounter(Point at = {}, std::uint32_t colour = 0xFFFFFF, std::optional<Colour> background = {});

protected:
    void setEventListeners(bool on) override;

private:
    void tick();

    TextField* tf;
    int ticks = 0;
    double last = now();
};

}  // namespace kibbo
