/*
 * Stateless helpers for chance, colour, markup, hit tests and the conversion between numbers and
 * text.
 */
#include "game/frame/my_func.h"

#include <cstdio>
#include <cstdlib>

#include "engine/runtime.h"

namespace kibbo::MyFunc {

using namespace engine;

// Relies on the fraction staying below 1: for n = 3, 0.99 gives 2, while 1 would give 3.
int random(int n) {
    return int(std::floor(randomFraction() * n));
}

void recolour(std::uint32_t colour, DisplayObject* picture) {
    picture->colourTransform = ColourTransform::tint(Colour::rgb(colour));
}

std::string hrefTo(std::string_view text, std::string_view link, bool underline) {
    const std::string bold = "<b>" + std::string(text) + "</b>";
    return "<a href='" + std::string(link) + "' target='_blank'>" + (underline ? "<u>" + bold + "</u>" : bold) + "</a>";
}

// Markers must be numbered without a gap. With p1, p2 and p4 the search ends after p2.
bool isHitTest(const Container* clip, const DisplayObject* target, bool exact) {
    for (int k = 1; const DisplayObject* point = clip->child("p" + std::to_string(k)); ++k) {
        if (target->hitTestPoint(clip->localToGlobal(point->position()), exact)) return true;
    }
    return false;
}

std::optional<double> toNumber(std::string_view text) {
    if (text.empty()) return 0;
    // Keeps out what `strtod` would accept by itself: "inf", "nan", hexadecimal and leading
    // spaces.
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    const std::string digits(text);
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    // "1e" stops short of its end and "1e999" overflows to infinity, so both give none.
    if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Adds decimals until the text reads back as the same value: 0.5 fails as "0" and passes as "0.5".
// A value that needs more than 20 decimals is left rounded to 20.
std::string numberText(double value) {
    constexpr int MOST_DECIMALS = 20;
    if (!std::isfinite(value)) return "NaN";
    if (value == 0) return "0";
    // Room for the largest double: 309 digits, a sign, a point and 20 decimals.
    char text[400];
    for (int decimals = 0; decimals <= MOST_DECIMALS; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace kibbo::MyFunc
