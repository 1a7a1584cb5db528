/*
 * Builds the clip's name, so that "screenCredits" in part 2 on a phone gives "screenCredits2_m",
 * and voices hero clicks.
 */
#include "game/screens/screen.h"

#include "game/characters/heroes/character_hero.h"

namespace kibbo {

Screen::Screen(const std::string& name)
    : i_mc(addChild(makeClip(name + std::to_string(Game::partNo) + (Game::isWebLayout ? "" : "_m")))) {}

void Screen::onHeroClick(const TextEvent& event) {
    game().playSound("kibb_press" + std::to_string(CharacterHero::getVividIoundNum(event.text)));
}

}  // namespace kibbo
