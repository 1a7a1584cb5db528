#pragma once

#include <string>
#include <string_view>

namespace kibbo {

/// A sound's name with its options, as in "bird_loop offset=0.5 vol=0.7".
struct SoundRequest {
    /// An unknown option, or one whose value is no number, has no effect.
    static SoundRequest parse(std::string_view text);

    std::string name;
    double vol = 1;
    double offset = 0;  ///< seconds into the sound
    double delay = 0;   ///< seconds
    double pan = 0;
};

}  // namespace kibbo
