/*
 * Splits a request such as "bird_loop offset=0.5 vol=0.7" into a name and numeric options. The
 * same grammar serves what callers ask for and the rows of the sound table. Options that are not
 * given keep the defaults of the struct.
 */
#include "game/frame/sound_request.h"

#include <utility>

#include "game/frame/my_func.h"

namespace kibbo {
namespace {

constexpr std::pair<std::string_view, double SoundRequest::*> OPTIONS[] = {
    {"vol", &SoundRequest::vol},
    {"offset", &SoundRequest::offset},
    {"delay", &SoundRequest::delay},
    {"pan", &SoundRequest::pan},
};

/// Takes what comes before the separator, and the separator, off the text.
std::string_view takePiece(std::string_view& text, char separator) {
    // Without a separator `find` gives `npos`, and the piece is the whole text.
    const std::string_view piece = text.substr(0, text.find(separator));
    // The `min` stops the cut at the end of the text when no separator follows the last piece.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    return piece;
}

}  // namespace

SoundRequest SoundRequest::parse(std::string_view text) {
    SoundRequest request{std::string(takePiece(text, ' '))};
    // A double space yields an empty key, which matches no option. When an option is repeated, the
    // last valid value wins.
    while (!text.empty()) {
        std::string_view option = takePiece(text, ' ');
        const std::string_view key = takePiece(option, '=');
        const std::optional<double> value = MyFunc::toNumber(takePiece(option, '='));
        for (const auto& [name, field] : OPTIONS) {
            if (name == key && value) request.*field = *value;
        }
    }
    return request;
}

}  // namespace kibbo
