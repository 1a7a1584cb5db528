/*
 * Steps a flag through the frames of its clip and makes the label of the frame it lands on the
 * current language. The constructor and each click both end in `apply`, which stores the language
 * in `QuestData::lang`, switches between text and picture, and then tells the owner through
 * `onSetLang_`.
 */
#include "game/screens/language_selector.h"

#include <array>

#include "game/app/game.h"
#include "game/frame/my_func.h"
#include "game/frame/quest_data.h"

namespace kibbo {
namespace {

constexpr std::array<std::string_view, 4> PICTURE_LANGUAGES{"cn", "ko", "jp", "ar"};

}  // namespace

LanguageSelector::LanguageSelector(MovieClip* flag, OnSetLang onSetLang, MovieClip* picture)
    : flag_mc(flag), other_langs_mc(picture ? Ref(picture) : make<MovieClip>()), onSetLang_(std::move(onSetLang)) {
    apply(QuestData::lang);
    flag_mc->setButtonMode(true);
    flag_mc->mouseChildren = false;
    flag_mc->gotoAndStop(QuestData::lang);
}

void LanguageSelector::setEventListeners(bool on) {
    Base::setEventListeners(on);
    addRemEvList(flag_mc, CLICK, &LanguageSelector::onFlagClick, on);
}

void LanguageSelector::onFlagClick() {
    // A player who cannot read the detected language is offered English first.
    const int frame = flag_mc->currentFrame();
    // With four frames and a start on 3, clicks give 1, 2, 3, 4, 1. The first click uses up
    // `firstClick_` even on frame 1.
    const bool toFirst = (std::exchange(firstClick_, false) && frame != 1) || frame == flag_mc->totalFrames();
    flag_mc->gotoAndStop(toFirst ? 1 : frame + 1);
    apply(std::string(flag_mc->currentLabel()));
    Game::iAm->refreshStageFrames();
}

void LanguageSelector::apply(const std::string& language) {
    QuestData::lang = language;
    setUsualVis(!MyFunc::hasArrElement(PICTURE_LANGUAGES, language));
    if (usualVis_) {
        other_langs_mc->stop();
    } else {
        other_langs_mc->gotoAndStop(language);
    }
    onSetLang_(language);
}

void LanguageSelector::setUsualVis(bool asText) {
    usualVis_ = asText;
    if (onChangeUsualVis) onChangeUsualVis(asText);
    other_langs_mc->visible = !asText;
}

}  // namespace kibbo
