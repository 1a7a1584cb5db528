#include "game/characters/character_tags.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr int WAITING_LEVEL = 2;  // the `backFrame` on which nobody moves before an item has been taken
constexpr int FIRST_PART_WITH_OWN_CLIPS = 3;

void enlistHero(CharacterHero& hero) {
    hero.workZone = WorkZone::iAm;
    hero.workZone->registerHero(&hero);
    hero.enableMovement = hero.workZone->levelN() != WAITING_LEVEL;
    if (Game::partNo < FIRST_PART_WITH_OWN_CLIPS) return;
    CharacterHero::anims2_sub->erase(hero.classS);  // a costume lasts for one attempt
    hero.addAnimationsGamePart(false);
}

}  // namespace

TagTable characterTags() {
    return {
        // Heroes
        row<CharacterHero>({CharacterHero::KIBBO_BIG, CharacterHero::KIBBO_SLIM, CharacterHero::KIBBO_MINI},
                           enlistHero),

        // Other characters

    };
}

}  // namespace kibbo
