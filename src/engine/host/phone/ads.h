#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/phone/extension.h"

namespace engine {

enum class BannerSize { full, mediumRectangle, smart };

enum class BannerPosition {
    topLeft,
    topCentre,
    topRight,
    middleLeft,
    middleCentre,
    middleRight,
    bottomLeft,
    bottomCentre,
    bottomRight,
};

enum class VideoAdNotice { videoLoaded, servicesError, bannerError, stateChanged };

/// Full-screen video ads.
class VideoAds : public Extension<Notice<VideoAdNotice>> {
public:
    virtual bool supportsDevice() { return false; }
    virtual void registerGame(const std::string& /*gameId*/) {}
    virtual bool isVideoReady() { return false; }
    virtual void showVideo() {}
};

enum class AdNotice {
    initSucceeded,
    initFailed,
    bannerShown,
    bannerFailedToShow,
    bannerLeftApp,
    bannerOpened,
    bannerClosed,
    interstitialShown,
    interstitialFailedToShow,
    interstitialCached,
    interstitialFailedToCache,
    interstitialLeftApp,
    interstitialOpened,
    interstitialClosed,
};

/// Banners and interstitials of one network, which reports every step.
class AdNetwork : public Extension<Notice<AdNotice>> {
public:
    virtual void initialise() { announce({AdNotice::initFailed, "unsupported"}); }
    virtual void cacheInterstitial(const std::string& /*unit*/) {
        announce({AdNotice::interstitialFailedToCache, "unsupported"});
    }
    virtual void showInterstitial() { announce({AdNotice::interstitialFailedToShow, "unsupported"}); }
    virtual void showBanner(const std::string& /*unit*/, BannerSize, BannerPosition) {}
    virtual void hideBanner() {}
};

enum class MediationNotice { bannerFailedToLoad, interstitialFailedToLoad, interstitialLoaded };

/// One of the networks between which a mediation chooses.
struct MediatedNetwork {
    enum class Name { admob, inmobi };

    Name name;
    std::vector<std::string> ids;
    int weight = 0;
    std::optional<int> priority;

    friend bool operator==(const MediatedNetwork&, const MediatedNetwork&) = default;
};

/// Ads from several networks, drawn by weight.
class AdMediation : public Extension<Notice<MediationNotice>> {
public:
    virtual void configure(const std::vector<MediatedNetwork>&) {}
    virtual void showBanner(BannerSize, BannerPosition) {}
    virtual void hideBanner() {}
    virtual void showOrCacheInterstitial() {}
};

enum class DirectAdNotice { interstitialReceived, bannerReceived, videoReceived, videoFailedToLoad, videoRewarded };

struct AdParameters {
    std::string testDevice;

    friend bool operator==(const AdParameters&, const AdParameters&) = default;
};

/// One network used without a mediation, with rewarded videos.
class DirectAds : public Extension<Notice<DirectAdNotice>> {
public:
    /// The units that the network offers to everyone for trying it out.
    virtual std::string testInterstitialUnit() { return {}; }
    virtual std::string testVideoUnit() { return {}; }

    virtual void initialise(const AdParameters&) {}
    virtual void enableTrace() {}
    virtual void cacheVideo(const std::string& /*unit*/, const AdParameters&) {
        announce({DirectAdNotice::videoFailedToLoad, "unsupported"});
    }
    virtual void cacheInterstitial(const std::string& /*unit*/, const AdParameters&) {}
    virtual bool isVideoReady() { return false; }
    virtual bool isInterstitialReady() { return false; }
    virtual void showVideo() {}
    virtual void showInterstitial() {}
    /// The position is in the network's own codes.
    virtual void showBanner(const std::string& /*unit*/, BannerSize, int /*position*/) {}
    virtual void hideBanner() {}
};

}  // namespace engine
