#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kibbo {

/// A playlist. Tracks are named by their positions in `arr`.
struct MusicQueue {
    std::vector<std::string> arr;        ///< the tracks' requests
    std::vector<std::vector<int>> good;  ///< for each track, those that may follow it
    std::vector<int> start;              ///< the tracks that may come first
};

/// The game's fixed tables of sounds and texts, and the player's language.
class QuestData {
public:
    using SoundTable = std::map<std::string_view, std::string_view>;

    static constexpr std::array<std::string_view, 12> LANGUAGES{"en", "ru", "de", "es", "cn", "fr",
                                                                "jp", "pl", "pt", "ar", "ko", "tu"};

    /// One of `LANGUAGES`. Detected when the game starts; the language selector changes it.
    static inline std::string lang = "en";

    /// Sets `lang` from the system's language code.
    static void detectLanguage(std::string_view systemLanguage);

    /// The text in `lang`, or else in English; the key itself when the table lacks it.
    static std::string text(std::string_view key);

    /// The series' logical sound names, with the library sound that each plays and its options.
    static const SoundTable& Sounds();
    /// The sounds that our own comics and levels add to the series' names; none of them is in `Sounds`.
    static const SoundTable& OwnSounds();
    /// Both tables, the series' first.
    static std::array<const SoundTable*, 2> SoundTables() { return {&Sounds(), &OwnSounds()}; }
    /// The row of a name in either table.
    static std::optional<std::string_view> soundFor(std::string_view name);

    static const std::map<std::string, MusicQueue>& MusicQueues();
};

}  // namespace kibbo
