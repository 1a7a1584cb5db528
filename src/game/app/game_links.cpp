/*
 * Decides where a sponsor link leads and reports button presses. `gotoSponsor` takes the first
 * source that applies: the link given, the phone layout's address, one sponsor's own page, the
 * branding record, and last the primary sponsor's settings. A pressed button goes through
 * `onMyBtnDown` to the click sound and the tracker.
 */
#include "engine/display/simple_button.h"
#include "game/app/game.h"
#include "game/app/preloader.h"
#include "game/app/tracking.h"
#include "game/screens/sponsor_btn.h"

namespace kibbo {
namespace {

/// The kinds of link for which a branding record may have an address of its own.
constexpr std::pair<std::string_view, std::string SiteBranding::*> LINK_KINDS[] = {
    {"moregames", &SiteBranding::moregamesLink},
    {"3rezure1", &SiteBranding::link3rezure1},
    {"3rezure2", &SiteBranding::link3rezure2},
    {"facebook", &SiteBranding::facebookBtnLink},
};

std::string primarySponsorLink(std::string_view kind) {
    const Settings& settings = Game::settings();
    // In part 2 both of these kinds lead to the first address of the list; part 1 ignores the
    // kind, and from part 3 on there is no link.
    if (Game::partNo == 2 && (kind == "3rezure1" || kind == "3rezure2")) return settings.PRIMARY_LINKS[0];
    return Game::partNo <= 2 ? settings.primarySponsorTopRated : "";
}

std::string brandedLink(SiteBranding& branding, std::string_view kind) {
    const bool isOrvane = branding.sponsor == "orvanegames" || branding.sponsor == "nimbar";
    // Written into the shared record before the lookup, since a kind without an address of its own
    // falls back to `link`.
    if (isOrvane) branding.link = Preloader::orvaneGamesServices().moreGamesLink();
    for (const auto& [name, address] : LINK_KINDS) {
        if (name == kind) return (branding.*address).empty() ? branding.link : branding.*address;
    }
    // A kind outside the table, the empty one included, gets no address from these two sponsors
    // and the general link from the others.
    return isOrvane ? "" : branding.link;
}

std::string_view hostOf(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return {};
    address.remove_prefix(scheme + 3);
    return address.substr(0, address.find_first_of("/:?#"));
}

}  // namespace

bool Game::isSkipTracking() {
    return Preloader::skipTracking();
}

void Game::trackAlert(const std::string& text) const {
    tracking_->alert(text);
}

void Game::onMyBtnDown(MouseEvent& event) {
    if (dynamic_cast<SimpleButton*>(event.object)) onEveryButton(event);
}

void Game::onEveryButton(MouseEvent& event) {
    playSound("click_sound vol=0.2");
    tracking_->trackTraskBtn(*event.object);
}

void Game::gotoSponsor(std::string_view kind, const std::string& link) {
    if (!link.empty()) return goToLink(link);
    if (!isWebLayout) return goToLink(partNo == 3 ? settings().primarySponsorMobile : "");
    if (Preloader::sponsorIs("hollin")) return Preloader::gotoHollinMore();
    SiteBranding* branding = Preloader::siteBranding();
    goToLink(branding ? brandedLink(*branding, kind) : primarySponsorLink(kind));
}

DisplayObject* Game::addSponsorButton(Container* parent, double x, double y, double scale, bool big) {
    return addChildExt(parent, make<SponsorBtn>(big), x, y, scale);
}

bool Game::isFennickSite() {
    const std::string& domain = settings().fennickDomain;
    // The dot in front demands a whole subdomain: a host that merely ends in the same letters
    // fails, and so does the bare domain.
    return !domain.empty() && hostOf(Preloader::gameAddress()).ends_with("." + domain);
}

}  // namespace kibbo
