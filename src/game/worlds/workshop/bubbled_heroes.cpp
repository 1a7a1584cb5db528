/*
 * Makes a clicker of each child of the clip, under the child's own name. That one name then finds
 * the bubble, its place and the hero to drop, so all must agree.
 */
#include "game/worlds/workshop/bubbled_heroes.h"

namespace kibbo {

void BubbledHeroes::createMyObject() {
    PlimmStyleClicker::createMyObject();
    for (const DisplayObject* bubble : myMC->children()) setClicker(bubble->name);
}

void BubbledHeroes::onClick(DisplayObject& clicker) {
    setClicker(clicker.name, false);
    clicker.asClip()->gotoAndStop("pop");
    playSoundHere("shroom_sound");
    appearReal(clicker.name);
    dispatchClick(clicker.name);
    if (clickers.empty()) finishAll();
}

}  // namespace kibbo
