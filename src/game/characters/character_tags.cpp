/*
 * Links each tag to the class that plays it and, where needed, to a set-up function that adjusts
 * the object. Tags of one class thus differ by data, mainly sounds, and not by subclass. A row
 * without a function leaves the values from the constructor as they are. Some functions ask the
 * work zone for the level number, so the zone must exist before they run.
 */
#include "game/characters/character_tags.h"

#include "game/app/game.h"
#include "game/characters/angry_dog.h"
#include "game/characters/bear.h"
#include "game/characters/char_to_fruit.h"
#include "game/characters/eating_plant.h"
#include "game/characters/frog.h"
#include "game/characters/heroes/character_hero.h"
#include "game/characters/pirat2.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr int WAITING_LEVEL = 2;  // the `backFrame` on which nobody moves before an item has been taken
constexpr int FIRST_PART_WITH_OWN_CLIPS = 3;

// The zone is stored first because the lines below, and later the hero's listeners, go through it.
// On the waiting level enableMovement starts as false, and the hero's listener for EVENT_INVENTORY
// sets it to true.
void enlistHero(CharacterHero& hero) {
    hero.workZone = WorkZone::iAm;
    hero.workZone->registerHero(&hero);
    hero.enableMovement = hero.workZone->levelN() != WAITING_LEVEL;
    if (Game::partNo < FIRST_PART_WITH_OWN_CLIPS) return;
    // Erasing comes before adding, so the animations of this part are not laid over a costume from
    // the last attempt. Earlier parts return above and leave the shared table alone.
    CharacterHero::anims2_sub->erase(hero.classS);  // a costume lasts for one attempt
    hero.addAnimationsGamePart(false);
}

// CharacterOther registers sndKill as an attribute but not sndKilled or sndGo, so differences in
// those two between levels are made in this table.
void setPirateSounds(CharacterOther& pirate) {
    pirate.sndKilled = "stars_sound";
    pirate.sndGo = "step_loop";
    pirate.sndKill = "pirat_sound";
}

}  // namespace

TagTable characterTags() {
    return {
        // Heroes
        row<CharacterHero>({CharacterHero::KIBBO_BIG, CharacterHero::KIBBO_SLIM, CharacterHero::KIBBO_MINI},
                           enlistHero),

        // Other characters
        row<CharacterOther>({"pirat4", "blackman4b", "duck_bill", "pirat_chair", "blackman3"}),
        row<CharacterOther>({"pirat1"}, setPirateSounds),
        row<CharacterOther>({"pirat3"},
                            [](CharacterOther& gunner) {
                                setPirateSounds(gunner);
                                // Must follow setPirateSounds, which would otherwise put the stars
                                // back. "0" names no sound, so this gunner dies silently on level
                                // 28.
                                if (gunner.getWZ()->levelN() == 28) gunner.sndKilled = "0";
                                // armShot hangs the shot on this frame of shooting_mc, in place of
                                // the default first one.
                                gunner.frameShoot = 7;
                            }),
        row<CharacterOther>({"blackman4"},
                            [](CharacterOther& runner) {
                                // The delay is part of the request text, so one level can shift
                                // the scream without any new code: 0.5 on level 17, 0.3 elsewhere.
                                runner.sndKilled =
                                    runner.getWZ()->levelN() == 17 ? "scream1 delay=0.5" : "scream1 delay=0.3";
                                runner.sndGo = "papuas_run_loop";
                                runner.sndKill = "pirat_sound";
                            }),
        row<CharacterOther>({"blackman2"},
                            [](CharacterOther& guard) {
                                guard.sndKilled = guard.getWZ()->levelN() == 16 ? "scream2 delay=0.33" : "scream2";
                                guard.sndKill = "pirat_sound";
                            }),
        row<CharacterOther>({"blackman_target"},
                            [](CharacterOther& guard) {
                                guard.sndKilled = "scream2 delay=0.3";
                                guard.sndKill = "pirat_sound";
                            }),
        row<CharacterOther>({"gorilla", "pirat_n", "angry_dog_n"},
                            [](CharacterOther& presser) { presser.isContactSwitches = true; }),
        row<CharacterOther>({"br15_security"},
                            [](CharacterOther& guard) {
                                guard.staticChar = true;
                                // Heard through showAngry, whereas the sound below is heard when
                                // the state becomes "killed".
                                guard.sndAngry = "security_no";
                                guard.sndKilled = "security_yes";
                            }),
        row<CharacterOther>({"br16_clown"},
                            [](CharacterOther& clown) {
                                clown.staticChar = true;
                                clown.sndAngry = "horn";
                            }),

        // Animals and others of their own kind
        row<EatingPlant>({"eating_plant"}),
        row<EatingPlant>({"plant1_n1"}, [](EatingPlant& plant) { plant.sndGo = "step1_loop"; }),
        row<EatingPlant>({"plant_eat_stone"}, [](EatingPlant& plant) { plant.sndKilled = "monster_eat"; }),
        row<Pirat2>({"pirat2"}),
        row<Bear>({"bear"}),
        row<CharToFruit>({"blackman5"},
                         [](CharToFruit& eater) {
                             eater.sndKilled = "scream2";
                             eater.sndKill = "papuas_roar";
                         }),
        row<AngryDog>({"angry_dog"}),
        row<Frog>({"frog"}),
    };
}

}  // namespace kibbo
