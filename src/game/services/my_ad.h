#pragma once

#include <functional>
#include <memory>

#include "engine/host/phone/ads.h"
#include "game/frame/base.h"
#include "game/services/ad_settings.h"

namespace kibbo {

/// The phone layout's banners and interstitials. It keeps one interstitial cached and never lets the game wait for
/// one; when to show an ad is up to its callers.
class MyAd : public Base {
public:
    /// The network starts when this reaches the stage.
    MyAd(std::shared_ptr<AdNetwork> network, const AdSettings& settings);
    ~MyAd() override;

    /// `onComplete` runs once: when the ad is over, or at once when none can be shown. A later request replaces it.
    void showInterstitialAd(std::function<void()> onComplete = {});

    /// At the bottom of the screen: 1 a full banner, 2 a medium rectangle. Any other size shows nothing.
    void showBannerAd(int size);
    void hideBannerAd();

    /// Begins a series of attempts to cache an interstitial.
    void cacheInter();

protected:
    void setEventListeners(bool on) override;

private:
    void initAds();
    void onNotice(const Notice<AdNotice>& notice);
    void tryToCache();
    void doAfterInter();

    /// False when the network is off or has thrown; the latter goes to the developer log as `complaint`.
    bool ask(const char* complaint, const std::function<void()>& request);

    std::shared_ptr<AdNetwork> network_;
    std::string bannerUnit_;
    std::string interstitialUnit_;
    std::function<void()> afterInterstitial;
    bool interReady = false;
    bool initFailed = false;
    int kCachesFails = 0;
};

}  // namespace kibbo
