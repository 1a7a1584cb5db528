#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/painter.h"

namespace engine {

struct TextStyle {
    Font font;
    Colour colour;
    bool underline = false;
    std::string link;  ///< empty for none

    static TextStyle of(const TextFormat& format) { return {{format.face, format.size}, format.colour}; }

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A stretch of UTF-8 text in one style.
struct TextSpan {
    std::string text;
    TextStyle style;
};

/// Turns the named entities of XML, and `&nbsp;`, into the characters that they stand for.
std::string decodeEntities(std::string_view text);

/// Reads text with the tags a (href), b, u, font (color, size), br and p, and the entities of XML.
/// Any other tag is dropped, and one that is left open lasts to the end.
std::vector<TextSpan> parseMarkup(std::string_view markup, const TextStyle& base);

}  // namespace engine
