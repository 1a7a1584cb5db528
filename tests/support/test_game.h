#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/assets/clip_source.h"
#include "engine/display/stage.h"
#include "platform/headless/headless_game.h"
#include "platform/native/mixer_capture.h"
#include "stage/script/player.h"

namespace support {

/// How a `TestGame` starts. With neither an entry nor a level it starts at the loading screen.
struct Start {
    int part = 4;
    bool phone = false;
    bool develop = false;
    std::optional<int> entry;
    /// A `<world>`, or just the elements of one, to play in the place of `entry` (by default the part's last, in which
    /// the heroes know every action).
    std::string level;
    std::uint64_t seed = 1;
    std::optional<platform::Size> screen;
    /// Kept by the test, to start a second game on what the first one saved.
    engine::Storage* storage = nullptr;
    /// Mix the sound as well as note it, for `takeSamples`.
    bool mixSound = false;
    /// For settings, portals and the like.
    std::function<void(kibbo::BuildOptions&)> configure;
    /// Clips written in the test, by class name, for elements whose art is not drawn yet. They stand in front of the
    /// library's.
    std::map<std::string, std::shared_ptr<const engine::ClipDef>> clips;
    /// Sounds that are not made yet, by clip name: each is a second of silence that `sounds()` notes as any other.
    std::vector<std::string> silentSounds;
};

/// An entry of a part as a player starts it: with the pointer, or with the finger on the 960x540 screen that the
/// walkthroughs of the phone layout play on.
inline Start entryAsPlayed(int part, int entry, bool phone) {
    return {.part = part,
            .phone = phone,
            .entry = entry,
            .screen = phone ? std::optional(platform::Size{960, 540}) : std::nullopt};
}

/// The whole game without a window, driven as a player drives it. One exists at a time.
///
///     TestGame game({.level = R"(<aBlock x="325" y="450" scaleX="9"/> <kibboBig x="100" y="380"/>)"});
///     game.play("until idle \n click 400 400 \n until idle");
///     EXPECT_NEAR(game.get("kibboBig").x(), 400, 15);
class TestGame {
public:
    explicit TestGame(const Start& start = {});

    /// Plays lines of the language of docs/stage.md. A step that fails throws, which fails the test with its line.
    void play(std::string_view script) { player_.play(stage::parseScript(script, "script")); }
    /// A condition of that language.
    bool holds(const std::string& condition);

    void wait(double seconds) { player_.wait(seconds); }
    void frames(int count);

    /// The objects that a target of that language names, such as "j4_lift#2" or "play_btn".
    stage::Objects find(const std::string& path) const;

    /// The first of them. Throws when there is none, or it is of another class.
    template <class T = engine::DisplayObject>
    T& get(const std::string& path) const {
        const stage::Objects objects = find(path);
        T* object = objects.empty() ? nullptr : dynamic_cast<T*>(objects.front());
        if (!object) throw std::runtime_error("there is no " + path + " of the expected class");
        return *object;
    }

    engine::Runtime& runtime() { return game_.runtime; }
    engine::RecordingHost& host() { return game_.host; }

    /// Every sound that was started, by the name of its clip: `sounds().count("click_sound")`.
    const engine::RecordingOutput& sounds() const { return *sounds_; }
    /// What a loudspeaker has played since the previous call. Needs `Start::mixSound`.
    std::vector<platform::StereoSample> takeSamples() { return dynamic_cast<platform::MixerCapture&>(*sounds_).take(); }

    void savePng(const std::string& file);

private:
    platform::Launch launch_;
    engine::MemoryStorage ownStorage_;
    std::unique_ptr<engine::RecordingOutput> sounds_;
    std::unique_ptr<engine::ClipSource> clips_;    // null without clips of the test's own
    std::unique_ptr<engine::AssetSource> assets_;  // null without sounds of the test's own
    platform::HeadlessGame game_;
    stage::Player player_;
};

}  // namespace support
