#pragma once

#include <optional>

#include "engine/audio/recording_output.h"
#include "engine/display/stage.h"
#include "engine/host/recording_host.h"
#include "game/app/game.h"
#include "game/app/start.h"
#include "platform/native/native_services.h"

namespace kibbo {

/// The application on a host that a test can prepare before the start, and start again with the same storage.
class AppRig {
public:
    /// Begins a run without starting the game in it.
    void boot() {
        static platform::NativeServices native;
        runtime_.reset();
        host.emplace(storage);
        host->info = system;
        host->hostingPage = page;
        Services services = native.lend(&speaker);
        services.host = &*host;
        runtime_.emplace(services, system.screenWidth, system.screenHeight, 1);
    }

    void start() {
        boot();
        startGame(*runtime_, options);
    }

    /// Starts in an empty level, whatever the entry really holds.
    void startInLevel(int entry = 2, int backFrame = 79) {
        options.entry = entry;
        options.levelXml[entry] = "<world backFrame='" + std::to_string(backFrame) + "' title='empty'/>";
        start();
    }

    void usePhone(int width = 960, int height = 540) {
        options.isWebLayout = false;
        system.screenWidth = width;
        system.screenHeight = height;
    }

    static void wait(double ms) { runtime().advance(ms); }
    static Stage& stage() { return runtime().stage(); }
    static Game& game() { return *Game::iAm; }
    Store& store() { return host->store("3Rezure_" + std::to_string(options.partNo) + "_game"); }

    template <class Screen>
    static bool shows() {
        return Game::iAm && dynamic_cast<Screen*>(game().currentScreen.get());
    }

    /// The first object on the stage, depth first, that is a clip of that class or has that name.
    static DisplayObject* find(std::string_view name, DisplayObject* root = &stage()) {
        if (root->name == name || (root->asClip() && root->asClip()->className() == name)) return root;
        if (!root->asContainer()) return nullptr;
        for (DisplayObject* child : root->asContainer()->children()) {
            if (DisplayObject* found = find(name, child)) return found;
        }
        return nullptr;
    }

    static void click(const DisplayObject* object) {
        const Point middle = object->getBounds(nullptr).centre();
        stage().pointerDown(middle);
        stage().pointerUp(middle);
    }

    BuildOptions options;
    SystemInfo system;
    std::optional<RecordingPage> page;
    MemoryStorage storage;
    RecordingOutput speaker;
    std::optional<RecordingHost> host;

private:
    std::optional<Runtime> runtime_;
};

}  // namespace kibbo
