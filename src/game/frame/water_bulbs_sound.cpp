/*
 * Repeats a bubble sound from a fixed source on a timer, and holds the latest handle so that
 * switching off can silence it.
 */
#include "game/frame/water_bulbs_sound.h"

#include "game/frame/base_game.h"
#include "game/frame/my_func.h"

namespace kibbo {

// The timer counts in milliseconds: 10.875 seconds become 10875. Its callback captures `this`, so
// it is bound to this very object.
WaterBulbsSound::WaterBulbsSound(double x, double periodSeconds, double delaySeconds)
    : delaySec_(delaySeconds), timerBulbs_(periodSeconds * 1000, [this] { playBulbs(); }) {
    setX(x);
}

void WaterBulbsSound::setBulbsSound(bool on) {
    // A repeated "on" would otherwise play an extra sound out of turn.
    if (on == timerBulbs_.running()) return;
    addRemTimer(timerBulbs_, on);
    if (on) {
        playBulbs();
    } else {
        BaseGame::_stopSound(std::exchange(bulbsSnd_, nullptr));
    }
}

void WaterBulbsSound::playBulbs() {
    // The delay shifts each sound, not the period: with 10.875 and a delay of 2, sounds begin 2,
    // 12.875 and 23.75 seconds after switching on.
    bulbsSnd_ = BaseGame::iAm->playSound("water_bulbs delay=" + MyFunc::numberText(delaySec_), x());
}

}  // namespace kibbo
