/*
 * Runs a mediation between two ad networks and, apart from it, one network that is addressed
 * directly. `initAds` sets built-in ids, polls a download for a newer list and sets the mediation
 * up once that ends, whether it succeeded or not. `initAdmobNative` caches a video and an
 * interstitial on the direct network, whose video notices are broadcast as global events. A start
 * date given to `show_ad_at` shifts the mediation's shares, so it has to be set before the
 * download ends.
 */
#include <pugixml.hpp>
#include <stdexcept>

#include "game/frame/my_func.h"
#include "game/services/global_event.h"
#include "game/services/ne.h"
#include "game/services/yom_native.h"

namespace kibbo {

using namespace engine;

namespace {

constexpr const char* AD_ID_LIST = "/AdIDs/AdIDs.xml";
constexpr std::array<std::string_view, 6> APP_CATEGORIES{"puzzle", "kids", "simulation", "casual", "girls", "other"};
constexpr double DOWNLOAD_POLL_SECONDS = 0.05;
constexpr double BANNER_LEAD_SECONDS = 3;  // before the banner's own time begins to count
constexpr int FIRST_NETWORK_PRIORITY = 5;

/// Some categories share their ids, so the settings give those once.
MediationIds builtInIds(const AdSettings& settings, const std::string& category) {
    // An unknown category gets empty ids instead of an error.
    if (!MyFunc::hasArrElement(APP_CATEGORIES, category)) return {};
    const auto of = [&](const std::string& name) {
        const auto found = settings.builtInIds.find(name);
        return found == settings.builtInIds.end() ? MediationIds{} : found->second;
    };
    if (category == "girls") return of("other");
    // Mixes two entries: both ids of the first network come from "puzzle", and the second
    // network's id is the category's own.
    if (category == "casual") return {of("puzzle").admobBannerID, of("puzzle").admobInterID, of("casual").inmobiID};
    return of(category);
}

constexpr int FIRST_AD_YEAR = 2016;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

/// yyyymmdd, so that days compare as numbers.
long long dayNumber(const YomNative::AdStartDate& day) {
    // The padded parts "2016", "07" and "05" join to 20160705. Without the padding, 5 July would
    // give 201675 and compare as smaller than a day in December of an earlier year.
    return std::stoll(day.assign_year + day.assign_month + day.assign_date);
}

}  // namespace

void YomNative::show_ad_at(int year, int month, int date) {
    // Comes before the checks, so the scale mode may change even when the date is then refused.
    setFullScreen();
    if (year < FIRST_AD_YEAR) throw std::invalid_argument("现在已经是2016年了 (#‵′)凸");
    if (month < 1 || month > 12) throw std::invalid_argument("月份哪能小于1或者大于12？耍我呢？(#‵′)凸");
    // Day 31 passes for every month. 31 February becomes 20160231, which still sorts between the
    // real days of February and 1 March.
    if (date < 1 || date > 31) throw std::invalid_argument("日期哪能小于1或者大于31？(#‵′)凸");

    adStart_ = {std::to_string(year), twoDigits(month), twoDigits(date)};
    const int today = phone_.today();
    // `today` is one number in the form yyyymmdd: 20160705 / 10000 is 2016, 20160705 / 100 % 100
    // is 7 and 20160705 % 100 is 5.
    const AdStartDate now{std::to_string(today / 10000), twoDigits(today / 100 % 100), twoDigits(today % 100)};
    // On the start day itself nothing is delayed. The flag is only ever set here, so a later call
    // with an earlier date does not take the delay back.
    if (dayNumber(now) < dayNumber(adStart_)) _delay_AD = true;
}

void YomNative::initAds(const std::string& appType, std::string_view displayQuality, int banner_position) {
    setFullScreen();
    NE::getIns().init();
    _appType = appType;
    // The first poll comes through a timer, so the built-in ids and rates set below are in place
    // before the downloaded list can replace them.
    awaitAdIds(phone_.downloader->start(settings_.adServer + AD_ID_LIST));
    setDisplayQuality(displayQuality);
    ids_ = builtInIds(settings_, appType);
    admobShowRate = 30;
    inmobiShowRate = 70;
    // A position out of range is ignored and the earlier one stays, which is 0 at first.
    if (banner_position >= 0 && banner_position <= int(BannerPosition::bottomRight)) _banner_position = banner_position;
}

void YomNative::awaitAdIds(std::shared_ptr<Download> download) {
    // Each poll schedules the next while the download runs, and the captured pointer keeps the
    // download alive in between. A failed or unreadable list leaves the built-in ids in force, and
    // the mediation starts all the same.
    later(DOWNLOAD_POLL_SECONDS, [this, download] {
        const Download::State state = download->poll();
        if (state == Download::State::running) return awaitAdIds(download);
        if (state == Download::State::failed || !readAdIds(download->text())) log("loadXMLErrorHandler...");
        setUpMediation();
    });
}

bool YomNative::readAdIds(const std::string& text) {
    log("AdIDsXmlLoaded...");
    // An empty answer counts as read and leaves the ids as they are, as does a category outside
    // the known ones.
    if (text.empty()) return true;
    pugi::xml_document list;
    if (!list.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata)) return false;
    if (!MyFunc::hasArrElement(APP_CATEGORIES, _appType)) return true;

    const pugi::xml_node category = list.document_element().child(_appType.c_str());
    const pugi::xml_node first = category.child("admob"), second = category.child("inmobi");
    // For an absent node pugixml gives empty text, and 0 for a rate. These replace the built-in
    // values too, so a category in the list has to be complete.
    ids_ = {first.child_value("banner"), first.child_value("inters"), second.child_value("inters")};
    admobShowRate = first.child("showRate").text().as_int();
    inmobiShowRate = second.child("showRate").text().as_int();
    return true;
}

void YomNative::setUpMediation() {
    // With the default of 15 the banner is hidden 3 + 15 = 18 seconds from now.
    // `banner_auto_close_time` is read when the first timer fires, so a change made within the
    // first 3 seconds still counts.
    later(BANNER_LEAD_SECONDS, [this] { later(banner_auto_close_time, [this] { hide_Banner(); }); });
    if (isWindows()) return;
    log("showadAfterCheckingXML...");
    // Has to follow the reading of the list, whose rates it overrides: the shares become 999 to 1
    // in favour of the first network.
    if (_delay_AD) {
        admobShowRate = 999;
        inmobiShowRate = 1;
    }
    configureMediation({
        {MediatedNetwork::Name::admob, {ids_.admobBannerID, ids_.admobInterID}, admobShowRate, FIRST_NETWORK_PRIORITY},
        {MediatedNetwork::Name::inmobi, {ids_.inmobiID}, inmobiShowRate},
    });
    restore_Banner();
    phone_.adMediation->showBanner(BannerSize::mediumRectangle, BannerPosition(_banner_position));
    log("show banner");
}

void YomNative::configureMediation(const std::vector<MediatedNetwork>& networks) {
    phone_.adMediation->configure(networks);
    hear(*phone_.adMediation, [this](const Notice<MediationNotice>& notice) {
        // Whatever is not a loaded interstitial is logged as a failure.
        if (notice.kind != MediationNotice::interstitialLoaded) {
            return log("load ad failed " + notice.name + "  with event data:" + notice.data);
        }
        log("load ad success" + notice.name);
        // Acts on the loading notice itself, with no request from the game in between.
        phone_.adMediation->showOrCacheInterstitial();
    });
}

void YomNative::initInmobi(const std::string& interID, std::string_view displayQuality) {
    setFullScreen();
    setDisplayQuality(displayQuality);
    inmobiShowRate = 100;
    configureMediation({{MediatedNetwork::Name::inmobi, {interID}, inmobiShowRate}});
    log("initInmobi ed");
}

void YomNative::AutoToggleBanner(int interval) {
    later(interval, [this, interval] {
        // The toggle starts at 0, so the first turn makes it 1 and hides the banner: with an
        // interval of 30 it goes at 30 seconds and is back at 60.
        bannerToggle = (bannerToggle + 1) % 2;
        if (bannerToggle == 0) {
            restore_Banner();
        } else {
            hide_Banner();
        }
        // Schedules the next turn without end. A second call from outside would add another chain
        // that flips the same toggle.
        AutoToggleBanner(interval);
    });
}

void YomNative::restore_Banner() {
    phone_.adMediation->showBanner(BannerSize::smart, BannerPosition(_banner_position));
}

void YomNative::hide_Banner() {
    phone_.adMediation->hideBanner();
}

void YomNative::initAdmobNative(const std::string& /*appID*/, const std::string& admobInterID,
                                const std::string& admobRewardID, bool testMode) {
    log("initAdmobNative...");
    _admobInterID = admobInterID;
    _admobRewardID = admobRewardID;
    setFullScreen();
    setDisplayQuality("best");
    if (isAndroid()) NE::getIns().init();

    DirectAds& network = *phone_.directAds;
    extraParam = {.testDevice = testMode ? "true" : ""};
    network.initialise(extraParam);
    log("initAdmobSDK done...");
    hear(network, [this](const Notice<DirectAdNotice>& notice) { onDirectAdNotice(notice); });
    network.enableTrace();
    // In test mode the network's own test units are cached in place of the ids passed in.
    network.cacheVideo(testMode ? network.testVideoUnit() : admobRewardID, extraParam);
    log("cacheVideo started...");
    network.cacheInterstitial(testMode ? network.testInterstitialUnit() : admobInterID, extraParam);
    log("cacheInterstitial started...");
}

void YomNative::onDirectAdNotice(const Notice<DirectAdNotice>& notice) {
    const auto pass = [this](const char* line, GlobalEvent::Type type) {
        log(line);
        EventBroadcaster::getIns().dispatchEvent(type);
    };
    switch (notice.kind) {
        case DirectAdNotice::interstitialReceived:
        case DirectAdNotice::bannerReceived:
            log("onInterstitialReceive" + notice.name + "\n");
            // The log holds a single line, so for an interstitial this text replaces the one just
            // written; for a banner the first stays.
            if (notice.kind == DirectAdNotice::interstitialReceived) log("InterstitialReceived");
            return;
        case DirectAdNotice::videoRewarded: return pass("load video VIDEO_REWARDED", GlobalEvent::VIDEO_REWARDED);
        case DirectAdNotice::videoReceived:
            return pass("load video success,you can show video now", GlobalEvent::VIDEO_RECEIVED);
        case DirectAdNotice::videoFailedToLoad: return pass("load video failed", GlobalEvent::VIDEO_LOADFAILED);
    }
}

void YomNative::showStartAuto() {
    phone_.directAds->cacheInterstitial(_admobInterID, extraParam);
}

void YomNative::showAdmobInter(int freque) {
    log(std::to_string(++interAd_show_count));
    // The count is shared with `showUnityAdVideo`: with `freque` 2, one call there and then one
    // here already reach it.
    if (interAd_show_count != freque) return;
    if (phone_.directAds->isInterstitialReady()) {
        phone_.directAds->showInterstitial();
    } else {
        // Nothing is shown this time; an interstitial is requested instead. The count still
        // returns to 0, so the next try comes `freque` calls later.
        showStartAuto();
    }
    log("showAdmobInter...");
    interAd_show_count = 0;
}

void YomNative::showAdmobRewardedVideo() {
    log("showAdmobRewardedVideo...");
    if (phone_.directAds->isVideoReady()) {
        phone_.directAds->showVideo();
    } else {
        // The player sees no video on this call. `VIDEO_RECEIVED` tells listeners when one has
        // arrived, and the video then needs another call to be shown.
        phone_.directAds->cacheVideo(_admobRewardID, extraParam);
    }
}

void YomNative::showAdmobBanner(const std::string& bannerID, int banner_position) {
    _bannerID = bannerID;
    // Id and position are kept so that `restoreAdmobBanner` can bring the same banner back after a
    // hide. The position is separate from the mediation's `_banner_position` and is passed on
    // without a range check.
    directBannerPosition_ = banner_position;
    restoreAdmobBanner();
}

void YomNative::hideAdmobBanner() {
    phone_.directAds->hideBanner();
}

void YomNative::restoreAdmobBanner() {
    phone_.directAds->showBanner(_bannerID, BannerSize::smart, directBannerPosition_);
}

}  // namespace kibbo
