/*
 * On each frame, shows a hero's badge at the top edge, at his x, only while he is above that edge.
 */
#include "game/worlds/osmir/fountains/sky_marks.h"

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {

void SkyMarks::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&SkyMarks::follow, on);
}

void SkyMarks::follow() {
    // The stage origin, converted to the clip's coordinates, gives the picture's top edge wherever
    // the view has moved.
    const double edge = myMC->globalToLocal({}).y;
    for (const CharacterHero* hero : getWZ()->vividi) {
        DisplayObject* badge = myMC->child(hero->classS);
        badge->visible = hero->y() < edge;
        if (badge->visible) badge->setPosition({hero->x(), edge});
    }
}

}  // namespace kibbo
