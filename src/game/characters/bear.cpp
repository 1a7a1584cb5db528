/*
 * Plays two sounds, the second one delayed, when the state becomes `_KILLED`.
 */
#include "game/characters/bear.h"

namespace kibbo {

void Bear::statePostReaction() {
    CharacterOther::statePostReaction();
    if (_state != _KILLED) return;
    playMySound("hit_soft");
    playMySound("papuas_eat delay=1.0");
}

}  // namespace kibbo
