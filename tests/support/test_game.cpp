/*
 * Builds a windowless game from a Start and lets a test drive and question it in the stage script
 * language. The launch settings come from the Start, and the test's own clips and silent sounds
 * are laid over one shared set of native services, which still answers for the rest. The game
 * receives raw pointers to the sound output, clip source and asset source that the TestGame owns.
 * Conditions and targets are parsed from text here and then handed to the player or the finder.
 */
#include "support/test_game.h"

#include "game/app/levels_info.h"
#include "platform/native/camera.h"
#include "platform/native/native_services.h"
#include "stage/script/finder.h"
#include "stage/script/phrases.h"

namespace support {
namespace {

/// Shared by the tests of a program, so that clips are read once.
platform::NativeServices& native() {
    static platform::NativeServices services;
    return services;
}

// Bare elements get a plain world around them. Text that contains a world tag anywhere is passed
// on unchanged, so its own attributes count.
std::string worldOf(const std::string& level) {
    if (level.find("<world") != std::string::npos) return level;
    return R"(<world backFrame="39" title="test" showEffect="0">)" + level + "</world>";
}

platform::Launch launchOf(const Start& start) {
    platform::Launch launch{{}, start.screen, start.seed};
    kibbo::BuildOptions& build = launch.build;
    build.partNo = start.part;
    build.isWebLayout = !start.phone;
    build.isDevelop = start.develop;
    build.entry = start.entry;
    if (!start.level.empty()) {
        // Without an entry the level takes the place of the part's last one in the chosen layout.
        // With entry 5 it replaces the XML of entry 5.
        build.entry = start.entry.value_or(kibbo::Slice::of(start.part, !start.phone).totalLevels);
        build.levelXml[*build.entry] = worldOf(start.level);
    }
    // Runs last, so it sees the settings made above and can override them.
    if (start.configure) start.configure(build);
    return launch;
}

/// The test's own clips, in front of the library.
class ClipsOverLibrary : public engine::ClipSource {
public:
    ClipsOverLibrary(const std::map<std::string, std::shared_ptr<const engine::ClipDef>>& own,
                     engine::ClipSource& library)
        : library_(library) {
        for (const auto& [name, def] : own) {
            // The test's definition is const and may be shared, so a copy is renamed to the key
            // that it will be found by.
            auto named = std::make_shared<engine::ClipDef>(*def);
            named->className = name;
            own_.emplace(name, std::move(named));
        }
    }

    std::shared_ptr<const engine::ClipDef> find(std::string_view className) override {
        const auto found = own_.find(className);
        return found != own_.end() ? found->second : library_.find(className);
    }

private:
    std::map<std::string, std::shared_ptr<const engine::ClipDef>, std::less<>> own_;
    engine::ClipSource& library_;
};

/// The built assets, with the test's own silent sounds in their index.
class AssetsWithSounds : public engine::AssetSource {
public:
    AssetsWithSounds(const std::vector<std::string>& sounds, engine::AssetSource& built) : built_(built) {
        // Sounds a and b become the lines "a 1" and "b 1".
        for (const std::string& sound : sounds) index_ += sound + " 1\n";
    }

    std::optional<std::string> read(const std::string& path) override {
        std::optional<std::string> bytes = built_.read(path);
        // The line break in front keeps the first own sound off the index's last line, should that
        // not end in one. Where the built assets have no index, the own lines form it alone.
        if (path == "sounds/index.txt") bytes = bytes.value_or("") + "\n" + index_;
        return bytes;
    }

private:
    std::string index_;
    engine::AssetSource& built_;
};

std::unique_ptr<engine::ClipSource> clipsOf(const Start& start) {
    if (start.clips.empty()) return nullptr;
    return std::make_unique<ClipsOverLibrary>(start.clips, native().clips);
}

std::unique_ptr<engine::AssetSource> assetsOf(const Start& start) {
    if (start.silentSounds.empty()) return nullptr;
    return std::make_unique<AssetsWithSounds>(start.silentSounds, native().assets);
}

engine::Services servicesOf(engine::RecordingOutput* sounds, engine::ClipSource* clips, engine::AssetSource* assets) {
    engine::Services services = native().lend(sounds);
    if (clips) services.clips = clips;
    if (assets) services.assets = assets;
    return services;
}

std::unique_ptr<engine::RecordingOutput> makeOutput(bool mixing) {
    if (mixing) return std::make_unique<platform::MixerCapture>(native().assets);
    return std::make_unique<engine::RecordingOutput>();
}

}  // namespace

// Members are initialised in the order of the header, so the output and both sources must stay
// declared before the game that borrows them.
TestGame::TestGame(const Start& start)
    : launch_(launchOf(start)),
      sounds_(makeOutput(start.mixSound)),
      clips_(clipsOf(start)),
      assets_(assetsOf(start)),
      game_(launch_, servicesOf(sounds_.get(), clips_.get(), assets_.get()),
            start.storage ? *start.storage : ownStorage_) {}

bool TestGame::holds(const std::string& condition) {
    stage::Words words(condition, "condition");
    const stage::Condition parsed = stage::readCondition(words);
    words.requireEnd();
    return player_.holds(parsed);
}

void TestGame::frames(int count) {
    for (int i = 0; i < count; ++i) player_.waitFrame();
}

stage::Objects TestGame::find(const std::string& path) const {
    stage::Words words(path, "path");
    // The target must have a path, since value() is called without a check.
    return stage::find(stage::readTarget(words).path.value());
}

void TestGame::savePng(const std::string& file) {
    platform::Camera(native().painter, launch_.stageSize(), launch_.screenSize()).savePng(runtime().stage(), file);
}

}  // namespace support
