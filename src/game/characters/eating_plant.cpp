/*
 * Adds a biting rhythm to the character: a timer runs while the plant stands or walks and stops in
 * other states. Each bite plays the inner clip until it comes round to its first frame.
 */
#include "game/characters/eating_plant.h"

namespace kibbo {
namespace {

constexpr int FIRST_FRAME = 1;
constexpr int BITE_FRAME = 2;

}  // namespace

EatingPlant::EatingPlant(std::string_view tag) : CharacterOther(tag), biteTimer_(BITE_EVERY_MS, [this] { bite(); }) {
    setClassGeneral<CharacterOther>();
    sndKill = "monster_eat";
}

void EatingPlant::setEventListeners(bool on) {
    CharacterOther::setEventListeners(on);
    addRemTimer(biteTimer_, on);
    // Kept so that switching off clears the script from the clip that received it, even if another
    // label shows by then.
    if (on) waiting_mc = innerMc();
    addRemFrameScript(waiting_mc, FIRST_FRAME, on, [this] {
        if (isIdle(_state)) waiting_mc->stop();
    });
}

void EatingPlant::statePostReaction() {
    CharacterOther::statePostReaction();
    if (isIdle(_state)) {
        // A change between standing and walking must not restart the count.
        if (isIdle(prevState)) return;
        biteTimer_.restart();
        setRepeatingTimer(biteTimer_, true);
        if (MovieClip* inner = innerMc()) inner->stop();
    } else {
        biteTimer_.stop();
        setRepeatingTimer(biteTimer_, false);
    }
}

void EatingPlant::bite() {
    if (classS == "plant_eat_stone") {
        playMySound("plant_bites1 delay=0.3");
        playMySound("plant_bites1 delay=0.9");
    } else {
        playMySound("plant_bites delay=0.5");
    }
    // Starting at frame 1 would run the script that stops it there.
    if (MovieClip* inner = innerMc()) inner->gotoAndPlay(BITE_FRAME);
}

}  // namespace kibbo
