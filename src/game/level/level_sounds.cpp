/*
 * Chooses and starts the ambience and music of a level when a LevelSounds is constructed, then
 * keeps extra calls coming for certain ambiences. Both choices begin with attributes of the world,
 * `sound_fon` and `music`; where no music is named, the level number and then the part decide.
 * Each extra sound runs as a chain in which the callback plays the sound and books its own
 * successor.
 */
#include "game/level/level_sounds.h"

#include <array>

#include "game/app/game.h"
#include "game/frame/my_func.h"
#include "game/level/work_zone.h"

namespace kibbo {

struct LevelSounds::ExtraSound {
    std::string_view ambience;
    std::string_view sound;
    double shortestWaitMs;
    double longestWaitMs;
};

namespace {

constexpr std::array<std::string_view, 4> LOOPED_TRACKS{"music_track_menu_loop", "music_loop_j", "music_menu_loop_j",
                                                        "music_comics_f"};

/// Levels whose music is fixed by their `backFrame`; an empty track asks for none.
const std::map<int, std::string_view> LEVEL_TRACKS{{19, ""}, {63, ""}, {87, "music_tamagochi_j"}, {88, "music_loop_j"}};

// The track name is the stem followed by `first` plus a random draw below `count`. In part 5 a
// draw of 2 gives 4 + 2, so `music_short_f6`.
struct ShortTracks {
    std::string_view stem;
    int first;
    int count;
};

/// By part.
constexpr std::array<ShortTracks, 5> SHORT_TRACKS{{{"music_track_shot", 1, 6},
                                                   {"music_track_shot", 1, 6},
                                                   {"br_music_track_shot", 1, 6},
                                                   {"music_short_j", 1, 5},
                                                   {"music_short_f", 4, 3}}};

// The order of the tests is the order of precedence: a named track wins even in a comic, and a
// comic without one starts nothing. Level 19 is found in the map with an empty track, so it stays
// without new music instead of falling through to the short tracks.
void startMusic(const WorkZone& level) {
    Game& game = *Game::iAm;
    if (const std::string named = level.worldAttribute("music"); !named.empty()) {
        if (Game::partNo == 5) game.stopMusic();
        game.playMusic(named, {.loop = MyFunc::hasArrElement(LOOPED_TRACKS, named)});
    } else if (level.isComix) {
        return;
    } else if (const auto fixed = LEVEL_TRACKS.find(level.levelN()); fixed != LEVEL_TRACKS.end()) {
        if (!fixed->second.empty()) game.playMusic(fixed->second, {.loop = true});
    } else {
        // The part number must lie between 1 and 5; `at` throws otherwise.
        const ShortTracks& tracks = SHORT_TRACKS.at(Game::partNo - 1);
        game.playMusic(std::string(tracks.stem) + std::to_string(tracks.first + MyFunc::random(tracks.count)));
    }
}

}  // namespace

LevelSounds::LevelSounds(const WorkZone& level) {
    // The array has to be static because the delayed callbacks keep references to its rows long
    // after the constructor has returned.
    static constexpr std::array<ExtraSound, 6> EXTRAS{{
        {"fon_forest_stereo", "bird_scream1", 3000, 12000},
        {"fon_forest_stereo", "bird_scream2", 3000, 12000},
        {"fon_night_stereo", "bird_scream1", 3000, 12000},
        {"fon_night_stereo", "bird_scream2", 3000, 12000},
        {"fon_tribe_stereo", "drums_sound", 10000, 25000},
        {"fon_mountain_stereo", "bird_scream3", 8000, 20000},
    }};
    const std::string ambience = level.worldAttribute("sound_fon");
    playFonSound(ambience);
    // An ambience may match several rows, and each match starts an independent chain: the forest
    // has two birds calling on separate clocks.
    for (const ExtraSound& extra : EXTRAS) {
        if (extra.ambience == ambience) scheduleExtra(extra);
    }
    startMusic(level);
}

void LevelSounds::playFonSound(std::string_view request) {
    Game& game = *Game::iAm;
    // The text "undefined" counts as no request, just like an empty one.
    const bool silence = request.empty() || request == "undefined";
    // The stadium's loud and quiet forms are one sound, which would otherwise just go on.
    if (silence || request.starts_with("stadium")) Game::_stopSound(game.sound_fon);
    if (!silence) game.playSound(request, std::nullopt, {.loop = true, .ambience = true});
}

void LevelSounds::stop() {
    Game& game = *Game::iAm;
    if (game.music) game.music->setVol(game.music->startVol());
    game.stopMusic();
    game.stopSounds();
}

// The wait is drawn anew for every call, so the drums sound at irregular gaps of 10 to 25 seconds.
// The first call also comes after a wait, not at once.
void LevelSounds::scheduleExtra(const ExtraSound& extra) {
    const double waitMs = runtime().random.between(extra.shortestWaitMs, extra.longestWaitMs);
    runtime().clock.callLater(*this, waitMs, [this, &extra] {
        Game::iAm->playSound(extra.sound, MyFunc::random(int(DESIGN_WIDTH)));
        scheduleExtra(extra);
    });
}

}  // namespace kibbo
