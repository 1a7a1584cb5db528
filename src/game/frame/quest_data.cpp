/*
 * Holds the tables for languages, texts and playlists, and the lookups over them. `detectLanguage`
 * sets the shared `lang`, which `text` reads at each call, so a change of language shows in the
 * next text fetched.
 */
#include "game/frame/quest_data.h"

#include <utility>

namespace kibbo {
namespace {

// Matched as a prefix and by case, so "zh-TW" gives "cn". The results must be codes that the rows
// of `TEXTS` use.
constexpr std::pair<std::string_view, std::string_view> LANGUAGE_OF_SYSTEM[] = {
    {"zh", "cn"}, {"ja", "jp"}, {"pt", "pt"}, {"es", "es"}, {"ca", "es"}, {"fr", "fr"}, {"pl", "pl"}, {"kk", "ru"},
    {"uk", "ru"}, {"be", "ru"}, {"ru", "ru"}, {"de", "de"}, {"ko", "ko"}, {"tr", "tu"}, {"ar", "ar"},
};

struct Text {
    std::string_view key;
    std::string_view language;
    std::string_view text;
};

// A new key needs an English row, or a language without its own row is shown the bare key.
constexpr Text TEXTS[] = {
    {"rate_us", "en", "Enjoying Kibbo? Please rate it!"},
    {"rate_us", "ru", "Нравится Kibbo? Оцените игру!"},
    {"rate_us", "de", "Gefällt dir Kibbo? Bewerte das Spiel!"},
    {"rate_us", "es", "¿Te gusta Kibbo? ¡Valóralo!"},
    {"rate_us", "cn", "喜欢 Kibbo 吗？请给我们评分！"},
    {"rate_us", "fr", "Tu aimes Kibbo ? Donne-lui une note !"},
    {"rate_us", "jp", "Kibboが気に入ったら評価してね！"},
    {"rate_us", "pl", "Lubisz Kibbo? Oceń grę!"},
    {"rate_us", "pt", "Gostou de Kibbo? Avalie o jogo!"},
    {"rate_us", "ar", "هل أعجبتك كيبو؟ قيّم اللعبة!"},
    {"rate_us", "ko", "Kibbo가 마음에 드나요? 평가해 주세요!"},
    {"rate_us", "tu", "Kibbo'yu sevdin mi? Puan ver!"},
};

}  // namespace

void QuestData::detectLanguage(std::string_view systemLanguage) {
    // Set first, so that an unlisted system language ends as English and not as the former value.
    lang = "en";
    for (const auto& [system, language] : LANGUAGE_OF_SYSTEM) {
        if (systemLanguage.starts_with(system)) lang = language;
    }
}

// The row in `lang` returns at once, while the English row is merely remembered in passing. The
// order of the rows therefore does not matter.
std::string QuestData::text(std::string_view key) {
    std::string_view fallback = key;
    for (const Text& row : TEXTS) {
        if (row.key != key) continue;
        if (row.language == lang) return std::string(row.text);
        if (row.language == "en") fallback = row.text;
    }
    return std::string(fallback);
}

// The series' table is searched first, so its row would win if a name stood in both.
std::optional<std::string_view> QuestData::soundFor(std::string_view name) {
    for (const SoundTable* table : SoundTables()) {
        if (const auto row = table->find(name); row != table->end()) return row->second;
    }
    return std::nullopt;
}

const std::map<std::string, MusicQueue>& QuestData::MusicQueues() {
    // Numbers in `good` and `start` are positions in `arr`, and `good` needs a row for every
    // track. Here the one track follows itself, and `MusicParts` treats a queue with a single row
    // as final from its first draw.
    static const std::map<std::string, MusicQueue> queues{
        {"music_comix", {.arr = {"music_comix"}, .good = {{0}}, .start = {0}}},
    };
    return queues;
}

}  // namespace kibbo
