#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/movie_clip.h"

/// Small utilities that the whole game uses.
namespace kibbo::MyFunc {

/// A whole number from 0 to n - 1.
int random(int n);

/// Every pixel of the picture takes the colour (0xRRGGBB) and keeps its opacity.
void recolour(std::uint32_t colour, engine::DisplayObject* picture);

/// Rich-text markup of a bold link that opens outside the game.
std::string hrefTo(std::string_view text, std::string_view link, bool underline = true);

/// Whether one of the clip's marker points p1, p2, ... hits the target's bounds or, with `exact`, its shape.
bool isHitTest(const engine::Container* clip, const engine::DisplayObject* target, bool exact = false);

/// The number that a text reads as. An empty text reads as 0; "NaN" and any other word as none.
std::optional<double> toNumber(std::string_view text);

/// The shortest decimal form of a number, without an exponent: "1", "0.5", "-0.15", "NaN".
std::string numberText(double value);

/// The nearest multiple of 1 / `steps`, halves upwards: `roundTo(10.25, 10)` is 10.3.
inline double roundTo(double value, double steps) {
    return std::floor(value * steps + 0.5) / steps;
}

/// -1 when the list does not hold the value.
template <class List, class Value>
int indArrElement(const List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : int(found - list.begin());
}

template <class List, class Value>
bool hasArrElement(const List& list, const Value& value) {
    return indArrElement(list, value) >= 0;
}

/// Removes the first occurrence only.
template <class List, class Value>
void removeArrElement(List& list, const Value& value) {
    if (const int index = indArrElement(list, value); index >= 0) list.erase(list.begin() + index);
}

}  // namespace kibbo::MyFunc
