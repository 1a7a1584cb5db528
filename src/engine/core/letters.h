#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Changes the letters A to Z only, whatever the locale.
inline std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

}  // namespace engine
