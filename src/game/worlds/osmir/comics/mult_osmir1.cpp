/*
 * Changes the tune in mid-comic: a script on one frame starts a short fade, and the event at the
 * fade's end stops the old music and starts the loop.
 */
#include "game/worlds/osmir/comics/mult_osmir1.h"

#include "game/app/game.h"

namespace kibbo {
namespace {

constexpr int FRAME_CHANGE_MUSIC = 86;
constexpr double CHANGE_SECONDS = 0.5;

}  // namespace

void MultOsmir1::createMyObject() {
    Mult::createMyObject();
    setMusicChange(true);
}

void MultOsmir1::setEventListeners(bool on) {
    Mult::setEventListeners(on);
    addRemEvList(Game::iAm, Game::MUSIC_FADED, &MultOsmir1::onMusicFaded, on);
    // Only the removal belongs here, because createMyObject sets the script.
    if (!on) setMusicChange(false);
}

void MultOsmir1::setMusicChange(bool on) {
    if (framesMc)
        addRemFrameScript(framesMc.get(), FRAME_CHANGE_MUSIC, on, [] { Game::iAm->musicFadeOut(CHANGE_SECONDS); });
}

void MultOsmir1::onMusicFaded() {
    Game::iAm->stopMusic();
    Game::iAm->playMusic("music_loop_j", {.loop = true});
}

}  // namespace kibbo
