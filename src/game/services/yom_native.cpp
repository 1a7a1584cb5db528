/*
 * Holds the single service object with its platform tests, the on-screen log line and the video
 * ads. `connect` hands over the extensions and settings that the service methods draw on. Delayed
 * work goes through `later`, and progress is written to the log, where each message replaces the
 * one before.
 */
#include "game/services/yom_native.h"

#include "engine/core/letters.h"
#include "engine/display/stage.h"
#include "engine/host/host.h"
#include "engine/runtime.h"
#include "game/services/ne.h"

namespace kibbo {

using namespace engine;

namespace {

constexpr double LOG_RAISE_SECONDS = 1;

PerRun<Ref<YomNative>> ins;

// The system name is put into lower case but the piece is not, so callers must pass lower-case
// pieces.
bool systemNameHas(std::string_view piece) {
    return lowerCase(host().system().os).find(piece) != std::string::npos;
}

}  // namespace

YomNative& YomNative::getIns() {
    if (!*ins) ins = new YomNative;
    return **ins;
}

void YomNative::connect(PhoneExtensions extensions, AdSettings settings) {
    phone_ = std::move(extensions);
    settings_ = std::move(settings);
}

bool YomNative::isIOS() {
    return systemNameHas("ip");
}

bool YomNative::isAndroid() {
    return systemNameHas("linux");
}

bool YomNative::isWindows() {
    return systemNameHas("win");
}

Stage& YomNative::getStage() {
    return runtime().stage();
}

void YomNative::setFullScreen() {
    if (!isWindows()) getStage().scaleMode = Stage::ScaleMode::exactFit;
}

void YomNative::setDisplayQuality(std::string_view quality) {
    if (quality == "best" || quality == "high") getStage().quality = Stage::Quality::high;
    if (quality == "medium") getStage().quality = Stage::Quality::medium;
    if (quality == "low") getStage().quality = Stage::Quality::low;
}

std::string YomNative::getSysLang(bool dazhonghua) {
    const std::string language = host().system().language;
    // By default "zh-TW" becomes "zh-CN", while a bare "zh" lacks the hyphen and comes back as it
    // is.
    return dazhonghua && language.starts_with("zh-") ? "zh-CN" : language;
}

void YomNative::moreGames(const std::string& iosAccount, const std::string& androidAccount) const {
    // Windows follows the Android side. An unknown Android key falls back to the default listing;
    // an unknown iOS key opens nothing.
    const bool byAndroidKey = isAndroid() || isWindows();
    const auto& listings = byAndroidKey ? settings_.androidListings : settings_.iosListings;
    const auto found = listings.find(byAndroidKey ? androidAccount : iosAccount);
    if (found != listings.end()) {
        host().openLink(found->second);
    } else if (byAndroidKey) {
        host().openLink(settings_.defaultListing);
    }
}

void YomNative::createLogUI(int fontSize, double yPos, Container* container) {
    txtStatus->setFormat({TextFormat::Face::plain, double(fontSize), Colour::rgb(0x00FF00)});
    txtStatus->setText("Ready");
    txtStatus->setSize(getStage().stageWidth(), txtStatus->textHeight() + 2 * TextField::PADDING);
    txtStatus->setY(yPos);
    // Noted before the line gets a parent: a second call may move the log, but must not start
    // another chain of timers beside the running one.
    const bool wasOnScreen = txtStatus->parent() != nullptr;
    (container ? container : &getStage())->addChild(txtStatus);
    if (!wasOnScreen) keepLogInFront();
}

void YomNative::keepLogInFront() {
    // The holder is looked up anew each second, so the log may change containers; while it has
    // none, the timer just keeps running.
    if (Container* holder = txtStatus->parent()) holder->addChild(txtStatus);
    later(LOG_RAISE_SECONDS, [this] { keepLogInFront(); });
}

void YomNative::initUnityAds(const std::string& androidGameID, const std::string& iOSGameID) {
    log("initUnityAds...");
    setFullScreen();
    setDisplayQuality("best");
    log("setDisplayQuality...");
    if (isAndroid()) {
        NE::getIns().init();
        log("initAndroid...");
    }

    // Without device support the method ends here, before a game is registered or a listener
    // added.
    if (!phone_.videoAds->supportsDevice()) return log("not support device");
    log("support device");
    // Whatever is not iOS, Windows included, registers under the Android id.
    phone_.videoAds->registerGame(isIOS() ? iOSGameID : androidGameID);
    log(isIOS() ? "iOSGameID set" : "androidGameID set");
    hear(*phone_.videoAds, [this](const Notice<VideoAdNotice>& notice) {
        log(notice.kind == VideoAdNotice::videoLoaded ? "onAdReceived " : "onadFail ");
    });
}

void YomNative::showUnityAdVideo(int freque) {
    log("showVideo function ");
    log(std::to_string(++interAd_show_count));
    // With `freque` 3, calls 1 and 2 end here and call 3 goes on to set the count back to 0. That
    // happens even when no video is ready, so the next chance comes three calls later.
    if (interAd_show_count != freque) return;
    if (phone_.videoAds->isVideoReady()) {
        log("show unity Video ");
        phone_.videoAds->showVideo();
    }
    log("showUnityAdVideo...");
    interAd_show_count = 0;
}

// An `ExtensionError` also skips whatever `calls` had still to do after the throw; other
// exceptions are not caught.
bool YomNative::guarded(const std::string& prefix, const std::function<void()>& calls) {
    try {
        calls();
        return true;
    } catch (const ExtensionError& error) {
        log(prefix + error.what());
        return false;
    }
}

void YomNative::later(double seconds, std::function<void()> call) {
    // The clock takes milliseconds: 0.05 seconds is passed on as 50.
    runtime().clock.callLater(*this, seconds * 1000, std::move(call));
}

}  // namespace kibbo
