/*
 * Mutes and nearly freezes the application when the stage is deactivated or HOME is pressed, and
 * undoes both on activation. Pause and resume are also broadcast, and a broadcast `QUIT` leads to
 * the exit.
 */
#include "game/services/ne.h"

#include "engine/display/stage.h"
#include "engine/host/app_events.h"
#include "engine/host/host.h"
#include "engine/runtime.h"
#include "game/services/global_event.h"

namespace kibbo {

using namespace engine;

namespace {

constexpr double BACKGROUND_FRAME_RATE = 0.0000001;
constexpr double EXIT_RETRY_MS = 100;

PerRun<Ref<NE>> ins;

}  // namespace

NE& NE::getIns() {
    if (!*ins) ins = new NE;
    return **ins;
}

NE::NE() : exitAgain_(EXIT_RETRY_MS, [] { host().exit(); }) {}

void NE::init() {
    // Sets the flag and tests its old value in one step, so a repeated call adds no second set of
    // listeners.
    if (std::exchange(_initlized, true)) return;
    Stage& stage = runtime().stage();
    stage.listen(DEACTIVATE, this, &NE::toBackground);
    stage.listen(ACTIVATE, this, &NE::toForeground);
    stage.listen(KEY_DOWN, this, [this](const KeyboardEvent& event) {
        if (event.keyCode == key::HOME) toBackground();
    });
    // `toForeground` restores this value, so the first `init` has to run while the stage has its
    // normal rate.
    targetFrameRate_ = stage.frameRate();
    EventBroadcaster::getIns().listen(GlobalEvent::QUIT, this, &NE::quitGame);
}

void NE::toBackground() {
    runtime().audio.setVolume(0);
    gamePaused = true;
    EventBroadcaster::getIns().dispatchEvent(GlobalEvent::GAME_PAUSED);
    runtime().stage().setFrameRate(BACKGROUND_FRAME_RATE);
}

void NE::toForeground() {
    runtime().audio.setVolume(1);
    gamePaused = false;
    // The rate is restored before `GAME_RESUME` goes out, so its listeners already find the normal
    // one.
    runtime().stage().setFrameRate(targetFrameRate_);
    EventBroadcaster::getIns().dispatchEvent(GlobalEvent::GAME_RESUME);
}

void NE::quitGame() {
    host().exit();
    // A system may put the exit off, so it is asked until the application has gone.
    exitAgain_.start();
}

}  // namespace kibbo
