/*
 * Fills in the credits screen each time it starts listening: links first, then the site's
 * branding, then the phone layout. The order counts, because branding hides, shows or disables
 * what the steps before it have set up. `bind` looks the children up in the constructor; the text
 * lines and `texts_mc` may be absent, so they are tested before use.
 */
#include "game/screens/screen_credits.h"

#include "game/app/preloader.h"
#include "game/frame/my_func.h"
#include "game/frame/optional_children.h"
#include "game/screens/sponsor_btn.h"
#include "game/services/my_ad.h"

namespace kibbo {
namespace {

constexpr double SPONSOR_Y = 478;

void link(TextField* line, const std::string& address) {
    // Wraps the text that the line holds now, so that must be set beforehand.
    if (line) line->setHtmlText(MyFunc::hrefTo(line->text(), address, false));
}

}  // namespace

ScreenCredits::ScreenCredits() : Screen("screenCredits") {
    bind(i_mc);
    // Some lines may lie one level down, inside `texts_mc`, which the first pass has to find.
    if (texts_mc) bind(texts_mc);
}

void ScreenCredits::bind(Container* holder) {
    getMyMcsPropertiesFrom(holder,
                           {{"texts_mc", texts_mc},
                            {"close_btn", close_btn},
                            {"fb_btn", fb_btn},
                            {"fb_txt", fb_txt},
                            {"year_txt", year_txt},
                            {"sponsoredCredits_mc", sponsoredCredits_mc},
                            {"team_txt", team_txt},
                            {"code_txt", code_txt},
                            {"art_txt", art_txt},
                            {"music_txt", music_txt}},
                           OtherChildren::accept);
}

void ScreenCredits::setEventListeners(bool on) {
    Screen::setEventListeners(on);
    if (!on) {
        if (!Game::isWebLayout) game().myAd->hideBannerAd();
        return;
    }
    makeLinks();
    // Hidden first, as `applyBranding` may show it again.
    hide(sponsoredCredits_mc);
    if (Game::siteBranding()) applyBranding();
    if (!Game::isWebLayout) fitToPhone();
    game().setBigButton(close_btn, false);
}

void ScreenCredits::makeLinks() {
    const std::string page = Preloader::myLink("credits");
    const std::string& mail = Game::settings().contributorMail;
    if (team_txt) team_txt->setText("Tarvik");
    link(team_txt, page);
    link(code_txt, page);
    link(art_txt, page);
    // A bare address gets the scheme; an empty one, or one that has it, is passed on as it is.
    link(music_txt, mail.empty() || mail.starts_with("mailto:") ? mail : "mailto:" + mail);
}

void ScreenCredits::applyBranding() {
    // The caller has made sure that there is a record.
    const SiteBranding& record = *Game::siteBranding();
    if (Game::isSponsor && record.logoInCredits) {
        SponsorBtn::addInCorner(this, SPONSOR_Y);
        if (sponsoredCredits_mc) sponsoredCredits_mc->visible = true;
    }
    // The lines are not hidden here and only lose the pointer.
    if (record.skipCredits) {
        for (TextField* line : {team_txt, code_txt, art_txt, music_txt}) ignorePointer(line);
        if (record.sponsor != "nimbar") ignorePointer(fb_btn);
    }
    if (record.skipFacebook) {
        hide(fb_btn);
        hide(fb_txt);
    }
    if (record.skipYear) hide(year_txt);
}

void ScreenCredits::fitToPhone() {
    const double up = game().up, ratio = game().ratio;
    moveDown(this, 0.22 * up);
    game().exchangeMobileBack(this, "fon_credits");
    if (ratio >= 1.5) {
        moveDown(fon_mc, 0.4 * up);
        logo_mc->visible = false;
    } else {
        logo_mc->setScale(0.8);
        moveDown(logo_mc, 5);
    }
    if (!texts_mc) return;
    const auto fitTexts = [this](double scale, double down) {
        texts_mc->setScale(scale);
        moveDown(texts_mc, down);
    };
    // Exactly 1.5 has a fitting of its own: the logo is hidden, as at 1.6, but the texts get a
    // scale of 0.95 and not 0.85.
    if (ratio > 1.5) {
        fitTexts(0.85, 15);
    } else if (ratio == 1.5) {
        fitTexts(0.95, -5);
    } else {
        fitTexts(0.9, 10);
    }
}

void ScreenCredits::onMyBtnClick(DisplayObject* clicked) {
    if (clicked == close_btn) adroidBack();
    if (clicked == fb_btn) Game::goToLink(Game::settings().socialPage);
}

bool ScreenCredits::adroidBack() {
    game().goScreenMenu(false);
    return true;
}

}  // namespace kibbo
