/*
 * Picks the sponsor's logo and adds it as a child: from the SiteBranding record if there is one,
 * otherwise the primary sponsor's. If no logo is found the button stays empty.
 */
#include "game/screens/sponsor_btn.h"

#include "game/app/game.h"
#include "game/app/preloader.h"

namespace kibbo {

SponsorBtn::SponsorBtn(bool big) {
    const SiteBranding* record = Game::siteBranding();
    if (!record) {
        addPrimaryLogo(big);
        return;
    }
    // A big button without a big logo falls back to the ordinary one, but still uses the offsets
    // and scale meant for the big.
    const std::string& logo = big && !record->logoBig.empty() ? record->logoBig : record->logo;
    if (logo.empty()) return;
    if (big) {
        addChildExt(this, makeClip(logo), record->logoBigDX, record->logoBigDY, record->logoBigS.value_or(1));
    } else {
        addChildExt(this, makeClip(logo), record->logoSmallDX, record->logoSmallDY, record->logoSmallS.value_or(1));
    }
}

DisplayObject* SponsorBtn::addInCorner(Container* parent, double y) {
    constexpr double RIGHT_EDGE = 648;
    const SiteBranding* record = Game::siteBranding();
    const Point offset = record ? Point{record->logoDownDx, record->logoDownDy} : Point{};
    DisplayObject* logo = Game::addSponsorButton(parent, 0, 0);
    // Placed only now because the width is needed: a logo 100 wide, with its origin in the middle,
    // gets x = 648 - 50 = 598 before the offset.
    logo->setPosition(Point{RIGHT_EDGE - logo->width() / 2, y} + offset);
    return logo;
}

void SponsorBtn::addPrimaryLogo(bool big) {
    constexpr double SCALE = 0.6;
    const char* bigLogo = Game::partNo == 1 ? "btn_sponsor_logoBig" : "btn_sponsor_logoBig2";
    Ref<DisplayObject> logo;
    if (Game::partNo <= 2) {
        logo = makeClip(big ? bigLogo : "btn_sponsor_logo");
    } else {
        logo = Preloader::options().portals.remoteBranding->makeLogo();
    }
    if (logo) addChildExt(this, logo, 0, 0, SCALE);
}

void SponsorBtn::onMyBtnClick(DisplayObject* /*clicked*/) {
    if (Preloader::isQorta() && buttonMode()) Game::goToLink(Game::settings().primarySponsorHome);
}

}  // namespace kibbo
