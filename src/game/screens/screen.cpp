#include "game/screens/screen.h"

#include "game/app/site_branding.h"
#include "game/characters/heroes/character_hero.h"

namespace kibbo {

Screen::Screen(const std::string& name)
    : i_mc(addChild(makeClip(name + std::to_string(Game::partNo) + (Game::isWebLayout ? "" : "_m")))) {}

DisplayObject* Screen::addCornerSponsor(double y) {
    constexpr double RIGHT_EDGE = 648;
    const SiteBranding* record = Game::siteBranding();
    DisplayObject* logo = Game::addSponsorButton(this, 0, 0);
    const Point offset = record ? Point{record->logoDownDx, record->logoDownDy} : Point{};
    logo->setPosition(Point{RIGHT_EDGE - logo->width() / 2, y} + offset);
    return logo;
}

void Screen::onHeroClick(const TextEvent& event) {
    game().playSound("kibb_press" + std::to_string(CharacterHero::getVividIoundNum(event.text)));
}

}  // namespace kibbo
