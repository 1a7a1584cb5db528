#include <array>

#include "game/app/preloader.h"
#include "game/frame/optional_children.h"
#include "game/screens/play_other_3rezure.h"
#include "game/screens/screen_menu.h"
#include "game/screens/vividi_clickable.h"

namespace kibbo {
namespace {

constexpr Point SPONSOR_PLACE{46, 468};
constexpr Point SOCIAL_PLACE{35, 380};

/// From this entry on, a returning player finds the cards of the other parts spread out.
constexpr int ENTRIES_TO_FAN_OUT = 5;

/// Where the main buttons of parts 1 and 2 stand beside a sponsor's logo.
struct ButtonRow {
    Point moregames, credits, play;
};
constexpr std::array<ButtonRow, 2> EARLY_ROWS{{
    {{190, 440}, {325, 440}, {520, 415}},
    {{195, 445}, {330, 445}, {525, 420}},
}};

void shrinkAndRaise(DisplayObject* object, double scale, double distance) {
    object->setScale(object->scaleX() * scale);
    moveDown(object, -distance);
}

/// The links to the parts before this one, as far as the sponsor gives them.
std::vector<std::string> seriesLinks(const SiteBranding& record) {
    std::vector links{record.link3rezure1, record.link3rezure2, record.link3rezure3, record.link3rezure4};
    if (Game::partNo == 3 || Game::partNo == 4) links.resize(Game::partNo - 1);
    return links;
}

bool hasSeriesLink(const SiteBranding& record) {
    return !(record.link3rezure1 + record.link3rezure2 + record.link3rezure3 + record.link3rezure4).empty();
}

}  // namespace

void ScreenMenu::makeHeroes() {
    vividiC = VividiClickable::forPart(Game::partNo, vividi_mc);
    if (Game::isWebLayout) return;
    if (game().ratio <= 1.5) return moveDown(vividi_mc, 20);

    vividi_mc->setY(DESIGN_HEIGHT - game().up - 103);
    if (Game::partNo != 3) return;
    hide(vividi_mc->child("grass_mc"));
    moveDown(vividi_mc->child("kibbo2"), -5);
    moveDown(vividi_mc->child("kibbo1"), 2);
}

void ScreenMenu::showSeriesButtons() {
    const SiteBranding* record = Game::siteBranding();
    const auto popUp = [this](DisplayObject* button, bool linked, double delaySeconds) {
        if (!button) return;
        button->visible = Game::partNo > 1 && Game::isWebLayout && linked;
        if (!button->visible) return;
        button->setScale(0);
        runtime().tweens.add(
            *this, button,
            {.scaleX = 1, .scaleY = 1, .seconds = 0.6, .delaySeconds = delaySeconds, .easing = Easing::easeOutBack});
    };
    popUp(play3rezure1_btn, !record || !record->link3rezure1.empty(), 1);
    popUp(play3rezure2_btn, !record || !record->link3rezure2.empty(), 1.3);
}

void ScreenMenu::showSeriesCards() {
    const SiteBranding* record = Game::siteBranding();
    playOther_mc->visible = false;
    if (Game::partNo == 1 || !Game::isWebLayout || (record && !hasSeriesLink(*record))) return;

    PlayOther3Rezure* cards = Game::partNo == 5 ? addChild(make<PlayOther3RezureLirrow>(playOther_mc))
                                                : addChild(make<PlayOther3Rezure>(playOther_mc));
    if (record) cards->brandLinks = seriesLinks(*record);
    if (!isFirstTime && game().doneLevels >= ENTRIES_TO_FAN_OUT) {
        playOther_mc->visible = true;
        cards->showMouseOver(true, 0.7);
        return;
    }
    const auto fadeIn = [this] {
        if (playOther_mc->visible) return;  // something showed the cards already, and a fade would flash them
        playOther_mc->visible = true;
        playOther_mc->setAlpha(0);
        runtime().tweens.add(*this, playOther_mc, {.alpha = 1, .seconds = 1.5});
    };
    funcLater(fadeIn, 0.5);
}

void ScreenMenu::dressForSponsor() {
    const SiteBranding* record = Game::siteBranding();
    const double usualScale = Game::partNo == 1 ? 1.4 : 1.45;
    const double scale = record ? record->logoBigSExact.value_or(usualScale) : usualScale;
    // In the lower left corner of what is shown: a phone cuts off `up` below the menu, which it moves down by `up`.
    const double cutBelow = Game::isWebLayout ? 0 : game().up;
    DisplayObject* logo = Game::addSponsorButton(this, SPONSOR_PLACE.x, SPONSOR_PLACE.y - cutBelow, scale, true);
    logo->setButtonMode(Preloader::isLumo() || Preloader::isQorta());
    if (Preloader::isVeska()) logo->mouseEnabled = logo->asContainer()->mouseChildren = false;

    if (moregames_btn->visible) {
        if (Game::partNo <= 2) {
            const ButtonRow& row = EARLY_ROWS[Game::partNo - 1];
            moregames_btn->setPosition(row.moregames);
            credits_btn->setPosition(row.credits);
            play_btn->setPosition(row.play);
        } else {
            moregames_btn->setX(186);
            moregames_btn->setScale(1.1);
            credits_btn->setX(320);
            play_btn->setX(512);
            play_btn->setScale(0.9);
        }
    }
    if (Preloader::sponsorIs("hollin")) {
        for (DisplayObject* button : {Preloader::createHollinTwitter(this), Preloader::createHollinFacebook(this)})
            if (button) addChild(button);
    }
    if (record && !record->facebookBtn.empty())
        facebook_btn = addChildExt(this, makeClip(record->facebookBtn), SOCIAL_PLACE.x, SOCIAL_PLACE.y, 1.5);
}

/// Part 2's shadows cross the moon of its landscape, which a phone shows as the background, scaled and moved for the
/// screen: they go with it, as they lie over the landscape on the web.
void ScreenMenu::followBackground(DisplayObject* object) const {
    if (!object) return;
    object->setScale(fon_mc->scaleX());
    object->setPosition(fon_mc->position() - i_mc->position());
}

void ScreenMenu::fitToPhone() {
    const double up = game().up, ratio = game().ratio;
    hide(night_mc);
    moveDown(this, up);
    play_btn->setY(190 + 0.33 * up);
    credits_btn->setY(DESIGN_HEIGHT - 1.2 * credits_btn->height() - up);
    rate_btn->setY(credits_btn->y());
    moregames_btn->setY(credits_btn->y() - 1.2 * moregames_btn->height());

    game().exchangeMobileBack(this, "fon_menu");
    if (ratio > 1.4) moveDown(fon_mc, 0.2 * up);
    followBackground(shadows_mc);
    if (ratio > 1.7) {
        shrinkAndRaise(logo_mc, 0.85, 13);
        shrinkAndRaise(play_btn, 0.9, 10);
    } else if (ratio > 1.5) {
        shrinkAndRaise(logo_mc, 0.95, 5);
        shrinkAndRaise(play_btn, 0.95, 3);
    } else if (ratio < 1.4) {
        moveDown(play_btn, -10);
    }
}

}  // namespace kibbo
