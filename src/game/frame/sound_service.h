#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/sound_fabric.h"

namespace kibbo {

class MusicParts;

struct SoundMode {
    bool loop = false;
    bool isLoad = false;
    bool ambience = false;  ///< takes the place of the background loop, unless that is the same sound
};

struct MusicMode {
    bool loop = false;
    bool isLoad = false;
    bool keep = true;  ///< false for the chained tracks of a playlist, which never loop
};

/// Plays sounds and music by request: a name from the sound table, then options, as in "click_sound vol=0.2". The
/// options are `vol`, `offset` and `delay` (seconds) and `pan`. A name that the table lacks plays nothing.
class SoundService {
public:
    virtual ~SoundService() = default;

    /// `x` (design pixels) pans the sound. Nothing plays while the game stands still. The empty request stops every
    /// sound but the ambience.
    SoundHandle playSound(std::string_view request, std::optional<double> x = std::nullopt, SoundMode mode = {});

    /// Starts a loop unless there is a handle, or stops it: `loop_ = playStopLoop(on, loop_, "fire_loop", x())`.
    [[nodiscard]] SoundHandle playStopLoop(bool on, SoundFabric* handle, std::string_view request,
                                           std::optional<double> x = std::nullopt);

    /// Both accept null.
    static void _stopSound(SoundFabric* handle, bool muteOnly = false);
    static void setPanForSound(SoundFabric* handle, double x);

    /// Stops every sound but the ambience, or mutes them all.
    void stopSounds(bool muteOnly = false);
    virtual void resumeSoundsVolume();

    /// Refused (null) while another track plays, even a silent one. The empty request stops the music.
    SoundHandle playMusic(std::string_view request, MusicMode mode = {});
    void stopMusic(bool muteOnly = false);
    void resumeMusicVolume();

    /// The track stays current when it has faded. Only a whole number of frames ends in `MUSIC_FADED`.
    void musicFadeOut(double seconds);

    bool is_sound = true;  ///< the player's switches
    bool is_music = true;
    SoundHandle sound_fon;  ///< the latest ambience, playing or not
    SoundHandle music;      ///< the current track

protected:
    /// One frame of the music's fade. True when that has just ended.
    bool advanceFade();

    /// While true, new sounds start muted.
    virtual bool isHushed() const { return false; }

private:
    struct Fade {
        double F_fade;    // its length, in frames
        double f_to_end;  // frames to go
    };

    SoundHandle _playSound(std::string_view request, std::optional<double> pan, bool loop, bool isLoad);

    std::vector<SoundHandle> sounds_;
    std::map<std::string, SoundHandle, std::less<>> music_saves_;
    engine::Ref<MusicParts> playlist_;
    std::optional<Fade> fade_;
};

}  // namespace kibbo
