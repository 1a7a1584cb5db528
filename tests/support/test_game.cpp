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
        build.entry = start.entry.value_or(kibbo::Slice::of(start.part, !start.phone).totalLevels);
        build.levelXml[*build.entry] = worldOf(start.level);
    }
    if (start.configure) start.configure(build);
    return launch;
}

std::unique_ptr<engine::RecordingOutput> makeOutput(bool mixing) {
    if (mixing) return std::make_unique<platform::MixerCapture>(native().assets);
    return std::make_unique<engine::RecordingOutput>();
}

}  // namespace

TestGame::TestGame(const Start& start)
    : launch_(launchOf(start)),
      sounds_(makeOutput(start.mixSound)),
      game_(launch_, native().lend(sounds_.get()), start.storage ? *start.storage : ownStorage_) {}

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
    return stage::find(stage::readTarget(words).path.value());
}

void TestGame::savePng(const std::string& file) {
    platform::Camera(native().painter, launch_.stageSize(), launch_.screenSize()).savePng(runtime().stage(), file);
}

}  // namespace support
