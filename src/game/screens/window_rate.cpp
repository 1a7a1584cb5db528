/*
 * Fits the translated caption of the rating window into its space and turns clicks into closing or
 * a visit to the store page. Switching the listeners on adds a language selector: one of its
 * callbacks redraws the caption, the other decides whether the caption shows. Accepting leaves the
 * window open; the two exit buttons close it.
 */
#include "game/screens/window_rate.h"

#include "game/app/game.h"
#include "game/app/settings.h"
#include "game/frame/quest_data.h"
#include "game/screens/language_selector.h"

namespace kibbo {
namespace {

constexpr Point CAPTION_CENTRE{-5, 55};
constexpr double CAPTION_WIDTH = 520;
constexpr double LARGEST_CAPTION_SCALE = 1.5;

}  // namespace

WindowRate::WindowRate() : WindowBase2("m_window_rate"), in_mc(i_mc->clip("in_mc")) {
    getMyMcsPropertiesFrom(in_mc ? in_mc.get() : i_mc, {{"ok_btn", ok_btn},
                                                        {"exit_btn", exit_btn},
                                                        {"exit2_btn", exit2_btn},
                                                        {"cap_txt", cap_txt},
                                                        {"flag_mc", flag_mc},
                                                        {"other_langs_mc", other_langs_mc}});
    cap_txt->setAutoSize(true);
}

void WindowRate::scale(double k) {
    DisplayObject* content = in_mc;
    if (!content) content = this;
    content->setScale(k);
    // Moves the content so that its middle stays in place: with k 0.8, `up` 0 and a height of 500
    // the shift is 0.2 * 500 / 2 = 50. It is added to the present y, so it suits content that was
    // at scale 1.
    content->setY(content->y() + (1 - k) * (DESIGN_HEIGHT - 2 * Game::iAm->up) / 2);
}

void WindowRate::setEventListeners(bool on) {
    WindowBase2::setEventListeners(on);
    if (!on) return;
    LanguageSelector* selector = addChild(make<LanguageSelector>(
        flag_mc, [this](const std::string&) { setLang(); }, other_langs_mc));
    selector->onChangeUsualVis = [this](bool asText) { cap_txt->visible = asText; };
    cap_txt->visible = selector->usualVis();
}

void WindowRate::setLang() {
    cap_txt->setText(QuestData::text("rate_us"));
    const Point size{cap_txt->textWidth(), cap_txt->textHeight()};
    // A text 400 wide gets 520 / 400 = 1.3; one 200 wide would get 2.6 and is held at 1.5.
    const double k = std::min(CAPTION_WIDTH / size.x, LARGEST_CAPTION_SCALE);
    cap_txt->setScale(k);
    cap_txt->setPosition(CAPTION_CENTRE - size * (k / 2));
}

void WindowRate::onMyBtnClick(DisplayObject* clicked) {
    if (clicked == exit_btn || clicked == exit2_btn) return closeWindow();
    if (clicked != ok_btn) return;
    Game::goToLink(Game::settings().GOOGLE_PLAY_PAGE);
    Game::iAm->setWasRated(true);
    ok_btn->visible = false;
    Game::iAm->refreshStageFrames();
}

}  // namespace kibbo
