#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/frame/my_func.h"

namespace kibbo {
namespace {

constexpr double frameRateStop = 0;
constexpr double SOUND_RETURN_SECONDS = 0.1;
constexpr double REFRESH_FRAME_RATE = 50;

}  // namespace

void Game::setActiveApp(bool active, const std::string& reason, bool setPause) {
    if (!isPause) {
        cancelLater(soundReturn_);
        if (active) {
            soundReturn_ = funcLater([this] { returnSounds(); }, SOUND_RETURN_SECONDS);
        } else {
            stopMusic(true);
            stopSounds(true);
        }
    }
    stopFrameRate(!active, reason);
    dispatchEvent(active ? EVENT_ACTIVE_APP : EVENT_INACTIVE_APP);
    if (setPause) isPause = true;
}

void Game::returnSounds() {
    if (is_music) resumeMusicVolume();
    if (is_sound) resumeSoundsVolume();
}

void Game::stopFrameRate(bool stop, const std::string& reason) {
    Stage& stage = runtime().stage();
    const auto setRate = [&](const char* verb, double rate) {
        stage.setFrameRate(rate);
        debug(verb + (" frameRate: " + MyFunc::numberText(rate)) + " /" + reason);
    };

    // A refresh frame ends here: its rate is none to remember, and its end must not stop a game that runs again.
    if (refreshEnd_) {
        cancelLater(*std::exchange(refreshEnd_, std::nullopt));
        stage.setFrameRate(frameRateStop);
    }

    if (stop) {
        if (stage.frameRate() < 1) return;
        fpsBeforeDeactivation = stage.frameRate();
        setRate("stop", frameRateStop);
    } else if (isPause) {
        // The phone's own handler restarts the frames on a return from the background, knowing nothing of the pause.
        stage.setFrameRate(frameRateStop);
        refreshStageFrames();
    } else {
        // Used once, so that a minigame's rate cannot come back on a later screen.
        const std::optional<double> remembered = std::exchange(fpsBeforeDeactivation, std::nullopt);
        if (const auto rate = isWebLayout ? remembered : Stage::DEFAULT_FRAME_RATE) setRate("resume", *rate);
    }
}

void Game::refreshStageFrames() {
    if (runtime().stage().frameRate() >= 1) return;
    runtime().stage().setFrameRate(REFRESH_FRAME_RATE);
    debug("refresh frameRate");
    const auto end = [this] {
        refreshEnd_.reset();
        runtime().stage().setFrameRate(frameRateStop);
    };
    refreshEnd_ = funcLater(end, 1 / REFRESH_FRAME_RATE);
}

}  // namespace kibbo
