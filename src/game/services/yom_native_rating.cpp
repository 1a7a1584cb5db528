/*
 * Sets up and drives the prompt that asks players to rate the game. RateBox creates it with texts
 * in the system's language, settles the view and the store, then has launches counted on INVOKE
 * and the player's choice logged. The other methods pass their requests to the same
 * phone_.ratingPrompt, so RateBox comes first.
 */
#include "engine/display/stage.h"
#include "engine/host/app_events.h"
#include "game/services/yom_native.h"

namespace kibbo {

using namespace engine;

namespace {

RatingTexts ratingTexts() {
    const std::string language = YomNative::getSysLang(false);
    // The match is exact: "zh-CN" and "zh-TW" have their own texts, while a tag such as "zh-HK" or
    // "fr" falls through to English. The order inside the braces is title, message, then the rate,
    // later and never buttons.
    if (language == "zh-CN") return {"评价我们", "喜欢这个游戏吗？就请支持我们吧!", "现在评价", "稍后再说", "别再问啦"};
    if (language == "zh-TW") return {"評價我們", "喜歡這個遊戲嗎？就請支持我們吧!", "現在評價", "稍後再說", "別再問啦"};
    return {"Rate Us", "Like this game? Please support us!", "Rate Now", "Ask Me Later", "Don't ask again"};
}

const char* lineFor(RatingNotice outcome) {
    switch (outcome) {
        case RatingNotice::rateChosen: return "User did rate!";
        case RatingNotice::laterChosen: return "user declined to rate.";
        case RatingNotice::neverChosen: return "user will never rate!";
        case RatingNotice::networkUnavailable: return "Prompt could not be shown (internet connection?)";
        // Leaves the switch for the return at the end, which also gives a value outside the list a
        // line.
        case RatingNotice::promptShown: break;
    }
    return "Prompt is showing";
}

}  // namespace

void YomNative::RateBox(const std::string& appleID, int appInitCount) {
    RatingPrompt& prompt = *phone_.ratingPrompt;
    if (!prompt.isSupported()) return log("RateBox is not supported on this platform (not android or ios!)");
    prompt.create(appleID, ratingTexts(), appInitCount);
    if (prompt.hasPlatformView()) prompt.usePlatformView();
    if (isForAmazon) prompt.useAmazonStore();
    getStage().listen(INVOKE, this, [this] { phone_.ratingPrompt->countLaunch(); });
    hear(prompt, [this](const Notice<RatingNotice>& notice) { log(lineFor(notice.kind)); });
    log("RateBox v" + prompt.version());
}

void YomNative::showRatingDialog() {
    // Only the title and message go into this call; the button labels were handed over in RateBox.
    const RatingTexts texts = ratingTexts();
    phone_.ratingPrompt->showPrompt(texts.title, texts.message);
}

void YomNative::showRatingsPageNow() {
    log("Showing ratings page now...");
    phone_.ratingPrompt->showRatingsPage();
}

void YomNative::incrementEventCounter() {
    phone_.ratingPrompt->countEvent();
    log("incremented event count.");
}

void YomNative::showInfo() {
    log("did rate this=" + flagText(phone_.ratingPrompt->didRateThisVersion()) +
        ",Conditions met=" + flagText(phone_.ratingPrompt->areConditionsMet()));
}

void YomNative::enableInlineStoreView() {
    log("Will use inline store view.");
    phone_.ratingPrompt->useInlineStoreView(true);
}

void YomNative::disableInlineStoreView() {
    log("will not use inline store view.");
    phone_.ratingPrompt->useInlineStoreView(false);
}

}  // namespace kibbo
