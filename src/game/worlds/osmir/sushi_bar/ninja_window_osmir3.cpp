/*
 * Plays the closing clip with its sounds and then ends the level. run waits, leap starts the clip,
 * and frame scripts play the cues until the last frame completes the level.
 */
#include "game/worlds/osmir/sushi_bar/ninja_window_osmir3.h"

#include "game/app/game.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr double DELAY_SECONDS = 1;

struct Cue {
    int frame;
    std::string_view request;
    double x;
};
constexpr Cue CUES[]{{14, "ninja_down_j", 210},
                     {16, "ninja_jump_j", 210},
                     {33, "ninja_down_j", 600},
                     {45, "ninja_window_j", 630},
                     {63, "ninja_jump_j", 600}};

}  // namespace

NinjaWindowOsmir3::NinjaWindowOsmir3(std::string_view tag) : PhysicsMovie(tag), in_mc(myMC->clip("in_mc")) {
    in_mc->stop();
}

void NinjaWindowOsmir3::run() {
    funcLater([this] { leap(); }, DELAY_SECONDS);
}

void NinjaWindowOsmir3::leap() {
    if (!stage()) return;  // the attempt has ended meanwhile
    in_mc->gotoAndPlay(1);
    Game::iAm->playSound("ninja_jump_j", 0);
    armScripts(true);
}

void NinjaWindowOsmir3::armScripts(bool on) {
    // Each script keeps a reference to its cue, which stays valid because CUES has static storage.
    for (const Cue& cue : CUES)
        addRemFrameScript(in_mc, cue.frame, on, [&cue] { Game::iAm->playSound(cue.request, cue.x); });
    addRemFrameScript(in_mc, in_mc->totalFrames(), on, [this] {
        // Disarmed first, so that a clip running round again neither replays the cues nor
        // completes the level twice.
        armScripts(false);
        getWZ()->onCompleteLevel(false, 0);
    });
}

}  // namespace kibbo
