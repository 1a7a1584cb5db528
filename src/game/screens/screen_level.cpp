/*
 * Builds the level clip with the `WorkZone` of one entry inside, leaves the exit to it, and hides
 * the phone banner when listening stops.
 */
#include "game/screens/screen_level.h"

#include "game/app/game.h"
#include "game/level/work_zone.h"
#include "game/services/my_ad.h"

namespace kibbo {

ScreenLevel::ScreenLevel(int entryNumber) {
    iAm = this;
    myWorkZone = addChild(makeClip("ClipLevel"))->addChild(make<WorkZone>(entryNumber));
}

bool ScreenLevel::adroidBack() {
    myWorkZone->onExit();
    return true;
}

void ScreenLevel::setEventListeners(bool on) {
    BaseScreen::setEventListeners(on);
    if (!on && !Game::isWebLayout) Game::iAm->myAd->hideBannerAd();
}

}  // namespace kibbo
