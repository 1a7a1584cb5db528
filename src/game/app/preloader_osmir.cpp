/*
 * Runs at the end of a start, so the build's options must already be configured when it reads the
 * ad identifiers.
 */
#include "game/app/preloader_osmir.h"

#include "game/services/yom_native.h"

namespace kibbo {

void PreloaderOsmir::afterInit() {
    const AdSettings& ads = options().settings.ads;
    YomNative& phone = YomNative::getIns();
    phone.connect(options().phone, ads);
    phone.initUnityAds(ads.videoAdGameId, "");
    phone.RateBox(ads.storeAppId);
}

}  // namespace kibbo
