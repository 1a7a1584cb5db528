/*
 * Brings a clip out of a bush at the start, waits until it is fully out, and sends it into hiding
 * when a hero touches it.
 */
#include "game/mechanisms/scenes/stranger.h"

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {

void Stranger::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&Stranger::onEF, on);
}

void Stranger::createMyObject() {
    PhysicsMovie::createMyObject();
    bush_mc = myMC->numChildren() > 0 ? myMC->childAt(0)->asClip() : nullptr;
    if (!bush_mc) return;
    bush_mc->gotoAndPlay(COMES_OUT);
    playSoundHere("bush_sound delay=0.5");
}

void Stranger::onEF() {
    if (!bush_mc || bush_mc->currentFrame() < FULLY_OUT) return;
    for (const CharacterHero* hero : getWZ()->vividi) {
        if (!hitTestObject(hero)) continue;
        bush_mc->gotoAndPlay(HIDDEN);
        playSoundHere("bush_sound delay=0.7");
        playSoundHere("bush_sound delay=5.6");
        // One hero is enough; a second in the same frame must not restart the clip and double the
        // sounds.
        return;
    }
}

}  // namespace kibbo
