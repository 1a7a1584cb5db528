#include "game/mechanisms/scenes/sound_element.h"

#include "game/app/game.h"
#include "game/frame/my_func.h"

namespace kibbo {

SoundElement::SoundElement(std::string_view tag) : PhysicsMovie(tag) {
    objInfoParams.add("sound", sound);
    objInfoParams.add("center", center);
    objInfoParams.add("delay", delay);
    objInfoParams.add("repeatEvery", repeatEvery);
}

void SoundElement::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    if (on) return;
    Game::_stopSound(std::exchange(loop_, nullptr));
    repeatTimer_.stop();
    setRepeatingTimer(repeatTimer_, false);
}

void SoundElement::createMyObject() {
    PhysicsMovie::createMyObject();
    if (isNone(sound)) return;  // the empty request would stop every other sound
    if (repeatEvery > 0) {
        playOnce();
        repeatTimer_.setDelay(repeatEvery * 1000);
        repeatTimer_.start();
        setRepeatingTimer(repeatTimer_, true);
    } else {
        loop_ = Game::iAm->playStopLoop(true, loop_, request(), panX());
    }
}

/// `sound` itself stays as it was read, since the editor writes it back beside `delay`.
std::string SoundElement::request() const {
    return delay == 0 ? sound : sound + " delay=" + MyFunc::numberText(delay);
}

void SoundElement::playOnce() {
    Game::iAm->playSound(request(), panX());
}

}  // namespace kibbo
