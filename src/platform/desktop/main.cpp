/*
 * Reads the options and then builds the whole desktop game: services, SDL's video side, window,
 * sound, storage, host and runtime, in that order. Later objects borrow earlier ones, and as
 * locals they are destroyed in reverse, so the window and the audio device are gone before Video
 * shuts SDL down. The main loop then runs until the user quits.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <random>

#include "game/app/start.h"
#include "platform/cli/game_options.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/speaker.h"
#include "platform/native/curl_downloader.h"
#include "platform/native/file_storage.h"
#include "platform/native/heap.h"
#include "platform/native/native_services.h"

namespace platform {
namespace {

/// The local date as the number yyyymmdd.
int today() {
    const std::time_t now = std::time(nullptr);
    const std::tm date = *std::localtime(&now);
    // The year counts from 1900 and the month from 0: 5 March 2024 has 124, 2 and 5, which gives
    // 20240305.
    return (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
}

int play(const GameOptions& options) {
    kibbo::BuildOptions build = options.build();
    build.phone.downloader = std::make_shared<CurlDownloader>();
    build.phone.today = today;
    NativeServices native;
    kibbo::requirePlayablePart(native.assets, build);

    const Video video;
    const Size stage = stageSizeFor(build.isWebLayout, options.size.value_or(USUAL_PHONE));
    // A size from the options is taken as it is; otherwise the window grows or shrinks with the
    // desktop, while the stage keeps its own size.
    Window window(native.painter, stage, options.size.value_or(video.comfortableSize(stage)));
    Speaker speaker(native.assets);
    FileStorage storage(options.saveDir.empty() ? FileStorage::userFolder() : std::filesystem::path(options.saveDir));
    DesktopHost host(storage, stage, window);

    engine::Services services = native.lend(speaker.output());
    services.host = &host;
    engine::Runtime runtime(services, stage.width, stage.height, std::random_device()());
    kibbo::startGame(runtime, build);

    Input input(runtime, window, !build.isWebLayout);
    runMainLoop(runtime, window, input);
    return 0;
}

}  // namespace
}  // namespace platform

int main(int argc, char** argv) {
    platform::prepareHeap();
    CLI::App program("Kibbo: guide three heroes through levels full of mechanisms.", "kibbo");
    platform::GameOptions options;
    options.declareOn(program);
    return platform::runProgram(program, argc, argv, [&] { return platform::play(options); });
}
