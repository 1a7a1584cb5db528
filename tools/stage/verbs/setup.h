#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/display/shape.h"
#include "game/app/levels_info.h"
#include "platform/headless/headless_game.h"
#include "platform/native/camera.h"
#include "platform/native/native_services.h"
#include "stage/script/player.h"
#include "stage/verbs/options.h"

namespace stage {

/// Throws, with the file's name, when it cannot be read.
std::string readText(const std::filesystem::path& file);

/// What a command line asks for, with its files read, ready for any number of runs in turn.
class Setup {
public:
    /// What the verb does with the part. Only reading it is allowed for a part without levels.
    enum class Use { play, read };

    /// Throws, with one line for the user, when there is no such entry, or when a part without levels is to be played.
    explicit Setup(const Options& options, Use use = Use::play);

    /// The checkout that this program was built in.
    std::filesystem::path repository() const { return native.assets.root().parent_path().parent_path(); }

    /// The entries that have something in them; only the chosen one, if the command line chooses.
    std::vector<int> entries() const;

    /// The one for the layout. A comic needs none; for any other entry without one this throws.
    Script walkthroughOf(int entry) const;
    std::optional<std::filesystem::path> walkthroughFile(int entry) const;

    const Options& options;
    platform::NativeServices native;
    /// The next run takes its entry and seed from here.
    platform::Launch launch;
    kibbo::LevelsInfo levels;
    /// The one that the command line names.
    std::optional<Script> script;

private:
    void readLevelFile();
};

/// One run of the game, with a player at it.
class Run {
public:
    /// The game's sounds go to `audio`, if it is given.
    explicit Run(Setup& setup, engine::AudioOutput* audio = nullptr);

    /// Draws the stage, and gives the picture.
    const platform::CairoSurface& draw();
    /// The stage as the player sees it: in the web layout with the pointer where it rests, and with the bodies over
    /// the art if the command line asks for them.
    const platform::CairoSurface& picture();
    void savePng(const std::filesystem::path& file);

    engine::Runtime& runtime() { return game_.runtime; }
    Player& player() { return player_; }

private:
    platform::Camera& camera();
    /// What the picture shows over the stage; the caller takes it away again.
    std::vector<engine::Ref<engine::Shape>> addOverlays();

    Setup& setup_;
    std::unique_ptr<engine::Storage> storage_;
    platform::HeadlessGame game_;
    Player player_;
    std::optional<platform::Camera> camera_;
};

}  // namespace stage
