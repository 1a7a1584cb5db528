/*
 * Loops a snore from the pirate's creation until he catches a hero or his listeners are removed.
 */
#include "game/characters/pirat2.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"

namespace kibbo {

void Pirat2::setEventListeners(bool on) {
    CharacterOther::setEventListeners(on);
    if (!on) Game::_stopSound(std::exchange(snore_, nullptr));
}

void Pirat2::createMyObject() {
    CharacterOther::createMyObject();
    snore_ = Game::iAm->playStopLoop(true, snore_, "snore_loop vol=0.7", x());
}

void Pirat2::afterCatch(CharacterHero* hero) {
    Game::_stopSound(std::exchange(snore_, nullptr));
    // Mirrors the clip for a hero to the left or at the same x.
    if (hero && hero->x() <= x()) myMC->setScaleX(-myMC->scaleX());
}

}  // namespace kibbo
