/*
 * Starts the clip at frame 2 under a looping earthquake sound and hooks a strike sound to each
 * impact frame, which unhooks itself when it first fires.
 */
#include "game/mechanisms/scenes/octopus.h"

#include "game/app/game.h"

namespace kibbo {
namespace {

constexpr int RISES = 2;

}  // namespace

void Octopus::begin() {
    myMC->gotoAndPlay(RISES);
    Game::iAm->playSound("earthquake_sound", std::nullopt, {.loop = true});
    for (const int frame : IMPACTS) {
        addRemFrameScript(myMC, frame, true, [this, frame] {
            playSoundHere("hit_rock4_stereo vol=1.5");
            addRemFrameScript(myMC, frame, false);  // once, though the clip may loop
        });
    }
}

}  // namespace kibbo
