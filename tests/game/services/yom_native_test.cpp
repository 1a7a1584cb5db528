/*
 * Checks how YomNative turns the game's requests into calls on the phone's services, depending on
 * system, language and sign-in state. Scripted services take the place of the real ones and write
 * into one list owned by the fixture, so the order across services is visible. A test fills the
 * service slots first, then boots on a named system, which connects YomNative to them. After that
 * it makes requests or announces notices and compares the list.
 */
#include "game/services/yom_native.h"

#include <gmock/gmock.h>

#include "engine/host/app_events.h"
#include "game/services/global_event.h"
#include "game/services/ne.h"
#include "support/app_rig.h"

namespace kibbo {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;
using Text = const std::string&;

/// The base of the scripted services, which all write into one list.
template <class Service>
struct Scripted : Service {
    // Keeps a reference, not a copy, so the list must outlive the service.
    explicit Scripted(Calls& list) : calls(list) {}
    Calls& calls;
    // The answer to whether a video or interstitial is ready, or a player signed in; tests switch
    // it off to take the other path.
    bool ready = true;
};

struct Videos : Scripted<VideoAds> {
    using Scripted::Scripted;
    bool supportsDevice() override { return true; }
    void registerGame(Text id) override { calls.push_back("register " + id); }
    bool isVideoReady() override { return ready; }
    void showVideo() override { calls.push_back("video"); }
};

struct Direct : Scripted<DirectAds> {
    using Scripted::Scripted;
    // The test units have names of their own, so a record tells them apart from the real "i" and
    // "v".
    std::string testInterstitialUnit() override { return "test-i"; }
    std::string testVideoUnit() override { return "test-v"; }
    void cacheVideo(Text unit, const AdParameters&) override { calls.push_back("cache " + unit); }
    void cacheInterstitial(Text unit, const AdParameters&) override { calls.push_back("cache " + unit); }
    bool isInterstitialReady() override { return ready; }
    void showInterstitial() override { calls.push_back("interstitial"); }
};

struct Rating : Scripted<RatingPrompt> {
    using Scripted::Scripted;
    bool isSupported() override { return true; }
    void create(Text id, const RatingTexts& texts, int launches) override {
        calls.push_back(id + " " + texts.title + " " + std::to_string(launches));
    }
    void countLaunch() override { calls.push_back("launch"); }
};

struct Centre : Scripted<GameCentre> {
    using Scripted::Scripted;
    bool isSupported() override { return true; }
    bool isAvailable() override { return true; }
    void signIn() override { calls.push_back("sign in"); }
    bool isSignedIn() override { return ready; }
    void showDeferredSignIn() override { calls.push_back("offer sign-in"); }
    void reportScore(Text board, int score) override { calls.push_back(board + " " + std::to_string(score)); }
    void reportAchievement(Text id, double) override { calls.push_back(id); }
    void showLeaderboard(Text board) override { calls.push_back("show " + board); }
};

struct Reminders : Scripted<Notifications> {
    using Scripted::Scripted;
    // Clears the list itself, so the reminders left in it are those still pending.
    void cancelAll() override { calls.clear(); }
    void schedule(int, const LocalNotification& notification) override { calls.push_back(notification.title); }
};

struct Sheet : Scripted<Sharing> {
    using Scripted::Scripted;
    bool isSupported() override { return true; }
    void share(Text text, const std::shared_ptr<BitmapData>&, Text) override { calls.push_back(text); }
};

class Phone : public testing::Test, public AppRig {
protected:
    // Puts a new fake into the given slot and returns it under its own type; the cast holds
    // because the slot was filled just before. Call it before booting, since connecting is what
    // passes the slots on.
    template <class Fake, class Service>
    Fake& script(std::shared_ptr<Service>& slot) {
        slot = std::make_shared<Fake>(calls);
        return static_cast<Fake&>(*slot);
    }

    // The system name is set before the boot, and the options are passed on after it. The returned
    // object is the same single instance every time, connected anew.
    YomNative& bootOn(Text os) {
        system.os = os;
        boot();
        YomNative::getIns().connect(options.phone, options.settings.ads);
        return YomNative::getIns();
    }

    Calls taken() { return std::exchange(calls, {}); }

    Calls calls;
};

TEST_F(Phone, TheLoaderStartsTheVideoAdsAndTheRatingPrompt) {
    script<Videos>(options.phone.videoAds);
    script<Rating>(options.phone.ratingPrompt);
    options.settings.ads = {.videoAdGameId = "game", .storeAppId = "app"};
    // Simplified and traditional Chinese have their own titles, while zh-HK gets the English one.
    // The game id set above is not used on the iPhone, which registers an empty one.
    const struct {
        const char *os, *language, *registered, *created;
    } cases[] = {
        {"Linux 5.4", "zh-CN", "register game", "app 评价我们 3"},
        {"iPhone OS", "zh-TW", "register ", "app 評價我們 3"},
        {"Windows 10", "zh-HK", "register game", "app Rate Us 3"},
    };
    for (const auto& c : cases) {
        system.os = c.os;
        system.language = c.language;
        start();
        EXPECT_THAT(taken(), ElementsAre(c.registered, c.created, "launch"));
    }
}

TEST_F(Phone, VideosAndInterstitialsShareOneCount) {
    Videos& videos = script<Videos>(options.phone.videoAds);
    script<Direct>(options.phone.directAds);
    YomNative& phone = bootOn("Linux");
    // Requests of both kinds add to one count, and an advert comes when it reaches the number
    // given. With 3, the video and the interstitial are counted as one and two and show nothing;
    // the next video is the third and plays.
    phone.showUnityAdVideo(3);
    phone.showAdmobInter(3);
    EXPECT_THAT(calls, ElementsAre());
    phone.showUnityAdVideo(3);
    // Without a number the advert shows on the first request.
    phone.showAdmobInter();
    // A video that is not ready is passed over, so the list gains nothing from the last request.
    videos.ready = false;
    phone.showUnityAdVideo();
    EXPECT_THAT(calls, ElementsAre("video", "interstitial"));
}

TEST_F(Phone, TestUnitsServeTheFirstRequestsOnlyAndARewardIsBroadcast) {
    Direct& network = script<Direct>(options.phone.directAds);
    // Nothing is ever ready here, so each show request ends in caching instead, which reveals the
    // unit in use.
    network.ready = false;
    YomNative& phone = bootOn("Linux");
    EventBroadcaster::getIns().listen(GlobalEvent::VIDEO_REWARDED, &phone, [&] { calls.push_back("reward"); });
    // The test units are cached first. The two requests after that already ask for the real units,
    // i and v.
    phone.initAdmobNative("app", "i", "v", true);
    phone.showAdmobInter();
    phone.showAdmobRewardedVideo();
    network.announce({DirectAdNotice::videoRewarded});
    EXPECT_THAT(calls, ElementsAre("cache test-v", "cache test-i", "cache i", "cache v", "reward"));

    // A new run begins without connecting again, while the network object stays the same, so its
    // notice finds no one to pass the reward to.
    boot();
    network.announce({DirectAdNotice::videoRewarded});
    EXPECT_EQ(calls.size(), 5u) << "a notice for a run that has ended goes nowhere";
}

TEST_F(Phone, OnAndroidTheBackgroundSilencesAndStopsTheGame) {
    bootOn("Desktop").initUnityAds("", "");
    // On a desktop system losing the focus leaves the frame rate as it was.
    stage().dispatchEvent(DEACTIVATE);
    EXPECT_EQ(stage().frameRate(), 24);
    EXPECT_EQ(YomNative::getIns().logLine(), "not support device");

    bootOn("Linux 5.4").initUnityAds("", "");
    stage().keyDown(KeyboardEvent(key::HOME));
    wait(60'000);
    // Not one frame in a whole minute: the game is stopped, not just slowed down.
    EXPECT_EQ(runtime().frameCount(), 0u);
    EXPECT_EQ(runtime().audio.volume(), 0);
    EXPECT_TRUE(NE::getIns().gamePaused);
    stage().dispatchEvent(ACTIVATE);
    // Coming back has to restore both the frame rate and the volume, since the background took
    // both away.
    EXPECT_EQ(stage().frameRate(), 24);
    EXPECT_EQ(runtime().audio.volume(), 1);
}

TEST_F(Phone, OnlyTheOkOfTheQuitDialogQuits) {
    YomNative& phone = bootOn("Linux");
    // Closes the dialog on screen with the button's number as text; "0" is the OK.
    const auto choose = [&](const char* button) {
        options.phone.dialogs->announce({DialogNotice::Kind::closed, 0, button});
    };
    NE::getIns().init();
    phone.run_dialog_server();
    phone.quitGameDialog();
    choose("1");
    // An ordinary message closed with its OK must not quit, even right after a quit dialog was
    // declined. It takes both the quit dialog and button "0".
    phone.invokeDialog("Hello");
    choose("0");
    EXPECT_FALSE(host->exited);
    phone.quitGameDialog();
    choose("0");
    EXPECT_TRUE(host->exited);
}

TEST_F(Phone, TheGameCentreIsForSignedInPlayersOnIos) {
    Centre& centre = script<Centre>(options.phone.gameCentre);
    const auto play = [&](YomNative& phone) {
        phone.initGameCenter("board");
        phone.reportScore(7);
        phone.reportAchievement("first");
        return taken();
    };
    // The service is there and signed in, yet on this system none of the three requests may reach
    // it.
    EXPECT_THAT(play(bootOn("Linux")), ElementsAre());
    EXPECT_FALSE(YomNative::getIns().getGamecenterBadge()->visible);
    EXPECT_THAT(play(bootOn("iPhone")), ElementsAre("sign in", "board 7", "first"));
    // The badge opens the board that was named when the game centre was set up.
    click(stage().addChild(YomNative::getIns().getGamecenterBadge()));
    EXPECT_THAT(taken(), ElementsAre("show board"));
    centre.ready = false;
    // For a player who is not signed in, the score is still reported but the achievement is
    // dropped, and the log says why.
    EXPECT_THAT(play(bootOn("iPhone")), ElementsAre("sign in", "offer sign-in", "board 7"));
    EXPECT_EQ(YomNative::getIns().logLine(), "not logged in!");
}

TEST_F(Phone, OneReminderIsPendingAndSharesAreInThePlayersLanguage) {
    script<Reminders>(options.phone.notifications);
    script<Sheet>(options.phone.sharing);
    YomNative& phone = bootOn("Linux");
    phone.sendLocalNotification("old");
    // The second reminder cancels the first, so only "new" is left in the list.
    phone.sendLocalNotification("new");
    for (const char* language : {"en", "zh-TW", "zh-CN"}) {
        // Changed after the boot, so the language must be looked up at each share.
        host->info.language = language;
        phone.nativeShare("sc", "tc", "en", nullptr, "");
    }
    host->info.language = "en";
    // With no English text given, the first text is shared instead, even to an English player.
    phone.nativeShare("sc", {}, {}, nullptr, "");
    EXPECT_THAT(calls, ElementsAre("new", "en", "tc", "sc", "sc"));
}

}  // namespace
}  // namespace kibbo
