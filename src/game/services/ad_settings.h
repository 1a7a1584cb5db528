#pragma once

#include <map>
#include <string>

namespace kibbo {

/// What the ad mediation needs to know of the app.
struct MediationIds {
    std::string admobBannerID;  ///< the first network's banner unit
    std::string admobInterID;   ///< the first network's interstitial unit
    std::string inmobiID;       ///< the second network's app id
};

/// The ids and addresses of the phone services.
struct AdSettings {
    std::string videoAdGameId;  ///< for Android
    std::string storeAppId;
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string adServer;  ///< the scheme and host of the server with the ad-id list
    /// By app category; used when the list cannot be downloaded.
    std::map<std::string, MediationIds> builtInIds;

    /// The publisher's other apps, by account key.
    std::map<std::string, std::string> iosListings;
    std::map<std::string, std::string> androidListings;
    std::string defaultListing;  ///< for an Android key without a listing
};

}  // namespace kibbo
