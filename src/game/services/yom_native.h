#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/per_run.h"
#include "engine/display/movie_clip.h"
#include "engine/display/text_field.h"
#include "engine/host/phone/phone_extensions.h"
#include "game/services/ad_settings.h"

namespace kibbo {

/// The one door to a phone's native services. The game itself uses the video ads and the rating prompt; the rest is
/// there for a publisher's build. Each section below has a source file of its own.
class YomNative : public engine::Object {
public:
    using Text = std::optional<std::string>;

    static YomNative& getIns();

    /// Until this is called every service is unsupported.
    void connect(engine::PhoneExtensions extensions, AdSettings settings);

    static bool isIOS();
    static bool isAndroid();
    static bool isWindows();
    static engine::Stage& getStage();
    static void setFullScreen();
    /// "best", "high", "medium" or "low"; any other word changes nothing.
    static void setDisplayQuality(std::string_view quality = "best");
    /// With `dazhonghua`, every kind of Chinese is "zh-CN".
    static std::string getSysLang(bool dazhonghua = true);
    /// Opens the store's list of the publisher's other apps.
    void moreGames(const std::string& iosAccount, const std::string& androidAccount) const;

    /// Replaces the one line of the log, which shows after `createLogUI`.
    void log(const std::string& msg) { txtStatus->setText(msg); }
    const std::string& logLine() const { return txtStatus->text(); }
    void createLogUI(int fontSize = 30, double yPos = 10, engine::Container* container = nullptr);

    void initUnityAds(const std::string& androidGameID, const std::string& iOSGameID);
    /// Shows a video, if one is ready, at every `freque`-th call. `showAdmobInter` counts on the same count.
    void showUnityAdVideo(int freque = 1);

    // Banners and interstitials (yom_native_ads.cpp).

    /// The day from which both networks of the mediation serve, as it was given: "2016", "07", "05". Empty until set.
    struct AdStartDate {
        std::string assign_year, assign_month, assign_date;
    };

    /// Until that day the mediation all but leaves out its second network. A date that is out of range, or before
    /// 2016, throws `std::invalid_argument` and changes nothing; so do the defaults.
    void show_ad_at(int year = 2014, int month = 1, int date = 1);
    const AdStartDate& adStartDate() const { return adStart_; }

    /// Starts the mediation with the server's ids for an app category, or else with the built-in ones. Positions run
    /// from 0, top left, to 8, bottom right.
    void initAds(const std::string& appType = "kids", std::string_view displayQuality = "high",
                 int banner_position = 1);
    void initInmobi(const std::string& interID = {}, std::string_view displayQuality = "best");
    /// Hides the banner and shows it again in turn, every `interval` seconds.
    void AutoToggleBanner(int interval = 30);
    void restore_Banner();
    void test() { restore_Banner(); }
    void hide_Banner();

    void initAdmobNative(const std::string& appID, const std::string& admobInterID = {},
                         const std::string& admobRewardID = {}, bool testMode = false);
    void showStartAuto();
    void showAdmobInter(int freque = 1);
    void showAdmobRewardedVideo();
    void showAdmobBanner(const std::string& bannerID, int banner_position);
    void hideAdmobBanner();
    void restoreAdmobBanner();

    int banner_auto_close_time = 15;  ///< seconds

    // The store's rating prompt (yom_native_rating.cpp).

    static inline engine::PerRun<bool> isForAmazon{false};

    /// The prompt may appear from launch number `appInitCount` on.
    void RateBox(const std::string& appleID, int appInitCount = 3);
    void showRatingDialog();
    void showRatingsPageNow();
    void incrementEventCounter();
    void showInfo();
    void enableInlineStoreView();
    void disableInlineStoreView();

    // The game centre of iOS (yom_native_game_centre.cpp).

    void initGameCenter(const std::string& leaderboardID = {}, const std::string& achievementID = {});
    void reportScore(int score);
    void reportAchievement(const std::string& id);
    /// A button that opens the leaderboard and the achievements.
    engine::MovieClip* getGamecenterBadge();
    void showLeaderboard();
    void showAchievements();
    void resetAchievements();

    // Notifications, dialogs, sharing and the camera roll (yom_native_system.cpp).

    /// Replaces all pending notifications by one daily one.
    void sendLocalNotification(const std::string& txt);
    /// Comes before the two dialogs.
    void run_dialog_server();
    void invokeDialog(const std::string& txt);
    /// OK sends `GlobalEvent::QUIT`.
    void quitGameDialog();
    void initNativeShare();
    /// The texts are in simplified Chinese, traditional Chinese and English.
    void nativeShare(const Text& scTxt, const Text& tcTxt, const Text& enTxt,
                     const std::shared_ptr<engine::BitmapData>& bitmapData, const std::string& url);
    engine::MovieClip* getSaveImgBtn();
    void enableSaveImage(engine::DisplayObject* button);
    void inputBitmapData(std::shared_ptr<engine::BitmapData> bitmapData) { picture_ = std::move(bitmapData); }
    /// No platform of ours has a camera roll, so this saves nothing.
    void SaveImageToCameraRoll() {}

private:
    YomNative() = default;

    /// Makes the handler hear an extension's notices for as long as this object lives.
    template <class Notice, class Handler>
    void hear(engine::Extension<Notice>& extension, Handler handler) {
        extension.listen([alive = life(), handler](const Notice& notice) {
            const engine::Dispatch dispatch;
            if (!alive.expired()) handler(notice);
        });
    }
    /// An error of the extension goes to the log, behind the prefix; the result is then false.
    bool guarded(const std::string& prefix, const std::function<void()>& calls);
    void later(double seconds, std::function<void()> call);
    static std::string flagText(bool flag) { return flag ? "true" : "false"; }

    void keepLogInFront();
    void awaitAdIds(std::shared_ptr<engine::Download> download);
    bool readAdIds(const std::string& text);
    void setUpMediation();
    void configureMediation(const std::vector<engine::MediatedNetwork>& networks);
    void onDirectAdNotice(const engine::Notice<engine::DirectAdNotice>& notice);
    void onGameCentreNotice(const engine::GameCentreNotice& notice);
    bool requireSignIn();
    void onDialogNotice(const engine::DialogNotice& notice);

    engine::PhoneExtensions phone_;
    AdSettings settings_;
    engine::Ref<engine::TextField> txtStatus = engine::make<engine::TextField>();
    int interAd_show_count = 0;

    AdStartDate adStart_;
    bool _delay_AD = false;  // before the ad-start date; once set, for the rest of the run
    std::string _appType;
    MediationIds ids_;
    int admobShowRate = 0;
    int inmobiShowRate = 0;
    int _banner_position = 0;
    int bannerToggle = 0;
    std::string _admobInterID, _admobRewardID, _bannerID;
    int directBannerPosition_ = 0;
    engine::AdParameters extraParam;

    std::string leaderboard_id, achievement_id;
    engine::Ref<engine::MovieClip> badge_, saveImageButton_;
    std::shared_ptr<engine::BitmapData> picture_;
    bool notificationsReady_ = false;
    bool dialogsReady_ = false;
    bool quitDialogOpen_ = false;
};

}  // namespace kibbo
