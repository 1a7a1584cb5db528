#pragma once

#include <cairo.h>

#include <string_view>

#include "engine/display/painter.h"

struct _PangoLayout;

namespace platform {

/// Shapes lines of text with Pango, which is started by the first one.
class Fonts {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    double width(std::string_view text, const engine::Font& font);

    /// Adds the letters to the context's path, with the start of the baseline at the origin.
    void addOutlines(cairo_t* context, std::string_view text, const engine::Font& font);

private:
    _PangoLayout* shape(std::string_view text, const engine::Font& font);

    _PangoLayout* layout_ = nullptr;
};

}  // namespace platform
