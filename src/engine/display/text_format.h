#pragma once

#include <cstdint>
#include <string>

#include "engine/display/colour.h"

namespace engine {

struct TextFormat {
    enum class Face : std::uint8_t { lettering, plain };  ///< the game's rounded lettering, or a sans for tools
    enum class Align : std::uint8_t { left, centre, right };

    Face face = Face::lettering;
    double size = 14;  ///< pixels
    Colour colour;
    Align align = Align::left;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// A text field as a clip's timeline places it. Its origin is its upper left corner.
struct TextDef {
    std::string text;
    TextFormat format;
    double width = 100;
    double height = 20;
    bool multiline = false;  ///< and wrapped at the width
    bool editable = false;
    bool html = false;
};

}  // namespace engine
