/*
 * Moves the clip to its rest or scene frame on a switch change and hooks sounds to frames of the
 * child found there, while a bird loop runs until the scene reaches `BIRDS_GONE`.
 */
#include "game/mechanisms/scenes/anim_beach3.h"

#include "game/app/game.h"

namespace kibbo {
namespace {

constexpr int RESTING = 1;
constexpr int PLAYING = 2;

}  // namespace

void AnimBeach3::contactMySwitch(bool on, PhysicsSwitcher*) {
    myMC->gotoAndStop(on ? PLAYING : RESTING);
    MovieClip* scene = myMC->numChildren() > 0 ? myMC->childAt(0)->asClip() : nullptr;
    addRemFrameScript(scene, KNOCK, true, [this] { playSoundHere("hit_wood"); });
    addRemFrameScript(scene, TAP, true, [this] { playSoundHere("hit_smal"); });
    addRemFrameScript(scene, SECOND_KNOCK, true, [this] { playSoundHere("hit_wood"); });
    addRemFrameScript(scene, BIRDS_GONE, true, [this] {
        // Emptying the handle here keeps it from naming a loop that has been stopped.
        Game::_stopSound(std::exchange(soundBird, nullptr));
        Game::iAm->playSound("bird_loop offset=0.5 vol=0.7");
    });
    soundBird = Game::iAm->playStopLoop(true, soundBird, "bird_loop");
}

}  // namespace kibbo
