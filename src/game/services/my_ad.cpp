/*
 * Keeps an interstitial cached through the ad network and runs the caller's continuation whether
 * or not an ad appears. Requests go out through `ask`, and the answers come back as notices, which
 * change the ready flag and the failure count or release the continuation. A successful start of
 * the network begins the first caching series, and the closing of an ad begins the next.
 */
#include "game/services/my_ad.h"

#include "game/app/game.h"

namespace kibbo {
namespace {

constexpr int CACHE_ATTEMPTS = 3;
constexpr double FIRST_CACHE_SECONDS = 0.001;
constexpr double RETRY_SECONDS = 3;
constexpr double NEW_SERIES_SECONDS = 1;

void debug(const std::string& text) {
    if (Game::iAm) Game::iAm->debug(text);
}

}  // namespace

MyAd::MyAd(std::shared_ptr<AdNetwork> network, const AdSettings& settings)
    : network_(std::move(network)), bannerUnit_(settings.bannerUnit), interstitialUnit_(settings.interstitialUnit) {}

MyAd::~MyAd() {
    // The network is shared and may outlive this object, while the listener holds a bare `this`;
    // an empty one takes its place.
    network_->listen({});
}

void MyAd::setEventListeners(bool on) {
    Base::setEventListeners(on);
    if (on) initAds();
}

void MyAd::initAds() {
    network_->listen([this](const Notice<AdNotice>& notice) { onNotice(notice); });
    network_->initialise();
}

void MyAd::onNotice(const Notice<AdNotice>& notice) {
    const Dispatch dispatch;
    debug("Ad: " + notice.name);
    switch (notice.kind) {
        case AdNotice::initFailed: initFailed = true; break;
        case AdNotice::initSucceeded: funcLater([this] { cacheInter(); }, FIRST_CACHE_SECONDS); break;
        case AdNotice::interstitialCached: interReady = true; break;
        case AdNotice::interstitialFailedToCache:
            // Failures 1 and 2 each schedule another try 3 seconds later. The third ends the
            // series, until `cacheInter` sets the count back to 0.
            if (++kCachesFails < CACHE_ATTEMPTS) funcLater([this] { tryToCache(); }, RETRY_SECONDS);
            break;
        case AdNotice::interstitialFailedToShow: doAfterInter(); break;
        case AdNotice::interstitialClosed:
            // Caching comes first because it clears `interReady`: a continuation that asks for
            // another ad at once must not find the closed one still marked as ready.
            cacheInter();
            doAfterInter();
            break;
        default: break;
    }
}

bool MyAd::ask(const char* complaint, const std::function<void()>& request) {
    // After a failed start nothing is sent or logged. Further down, `ExtensionError` alone becomes
    // false; other exceptions reach the caller.
    if (initFailed) return false;
    try {
        request();
        return true;
    } catch (const ExtensionError&) {
        debug(complaint);
        return false;
    }
}

void MyAd::cacheInter() {
    kCachesFails = 0;
    tryToCache();
}

void MyAd::tryToCache() {
    interReady = false;
    ask("ad inter-level cache error", [this] { network_->cacheInterstitial(interstitialUnit_); });
}

void MyAd::showInterstitialAd(std::function<void()> onComplete) {
    afterInterstitial = std::move(onComplete);
    // With nothing cached the caller goes on at once, and a fresh series begins a second later for
    // the sake of the next request.
    if (!interReady) funcLater([this] { cacheInter(); }, NEW_SERIES_SECONDS);
    if (!interReady || !ask("ad inter-level error", [this] { network_->showInterstitial(); })) doAfterInter();
}

// The continuation is taken out before it runs, so it can itself call `showInterstitialAd` and the
// new one is kept.
void MyAd::doAfterInter() {
    // A network may report both a failure and a closing; going on twice would skip a level.
    if (const std::function<void()> after = std::exchange(afterInterstitial, {})) after();
}

void MyAd::showBannerAd(int size) {
    if (size != 1 && size != 2) return;
    const BannerSize shape = size == 1 ? BannerSize::full : BannerSize::mediumRectangle;
    ask("ad banner show error", [&] { network_->showBanner(bannerUnit_, shape, BannerPosition::bottomCentre); });
}

void MyAd::hideBannerAd() {
    ask("ad banner hide error", [this] { network_->hideBanner(); });
}

}  // namespace kibbo
