/*
 * Sets up a collecting character through tags and sounds alone, and puts it back to its hungry
 * animation when the angry one ends.
 */
#include "game/worlds/workshop/nibbler.h"

namespace kibbo {

Nibbler::Nibbler(std::string_view tag) : CollectingChar(tag) {
    setClassGeneral<CharacterOther>();
    die_element = "t3_bag";
    item_sound = "uniform_loop_j";
    sndAngry = "security_no";
    sndKilled = "security_yes";
}

void Nibbler::onEndAnim() {
    if (_frame == _ANGRY) showAnimation("hungry");
}

}  // namespace kibbo
