#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

constexpr bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The offset of the character after the one at `offset`, or the end.
constexpr std::size_t nextCharacter(std::string_view text, std::size_t offset) {
    do ++offset;
    while (offset < text.size() && continuesCharacter(text[offset]));
    return std::min(offset, text.size());
}

/// The offset of the character before the one at `offset`, or 0.
constexpr std::size_t previousCharacter(std::string_view text, std::size_t offset) {
    while (offset > 0 && continuesCharacter(text[--offset])) {
    }
    return offset;
}

}  // namespace engine
