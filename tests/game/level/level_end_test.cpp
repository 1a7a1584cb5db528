/*
 * Checks what comes between two attempts, be it an interstitial, a portal's advert, a request for
 * a rating or nothing, and which entry follows. startIn gives entries 2 to 5 the same world and
 * starts the application; end reports a win or a loss straight to the WorkZone, waits out the
 * delay and hands over the adverts shown. An advert that stays up leaves a callback in close, so a
 * test can look at the halted game before closeAdvert lets it go on. Reading shown through end or
 * replay also empties it, so each result covers what came since the last reading.
 */
#include <gmock/gmock.h>

#include "game/app/tracking.h"
#include "game/level/work_zone.h"
#include "game/screens/screen_level.h"
#include "support/app_rig.h"

namespace kibbo {
namespace {

constexpr double WIN_WAIT_MS = 1300;
constexpr double LOSS_WAIT_MS = 2500;

/// Every source of adverts in one. Each is always ready, and stays up until the test closes it.
struct Adverts : AdNetwork, OrvaneGamesServices, MumboApi {
    void initialise() override { announce({AdNotice::initSucceeded}); }
    void cacheInterstitial(const std::string&) override { announce({AdNotice::interstitialCached}); }
    void showInterstitial() override {
        shown += "interstitial ";
        close = [this] { announce({AdNotice::interstitialClosed}); };
    }

    void requestMidLevelAd(bool finished, Callback onResume, Callback onPause) override {
        shown += finished ? "finished " : "failed ";
        // The game is paused at once, while the resume callback is kept for closeAdvert.
        onPause();
        close = onResume;
    }

    void beginGame() override {}
    void customLog(const std::string&) override {}
    void showBanner(const std::string& key) override {
        shown += key + " ";
        // This service is handed no callbacks, so the start and the close of a banner reach the
        // game through its tracking object.
        Game::iAm->tracking().onMumboBannerStarted();
        close = [] { Game::iAm->tracking().onMumboBannerClosed(); };
    }
    using AdNetwork::showBanner;

    std::string shown;
    std::function<void()> close;
};

struct Videos : VideoAds {
    bool isVideoReady() override { return true; }
    void showVideo() override { ++shown; }

    int shown = 0;
};

class LevelEnds : public testing::Test, public AppRig {
protected:
    /// Starts at entry 2 of a part whose first entries are all like it.
    void startIn(const std::string& attributes) {
        adverts->shown.clear();
        // One object stands behind these services, so shown is a single record whichever of them
        // the game turns to.
        options.phone.adNetwork = adverts;
        options.phone.videoAds = videos;
        options.portals.orvaneGamesServices = adverts;
        options.portals.MumboAPI = adverts;
        options.entry = 2;
        for (int entry = 2; entry <= 5; ++entry) options.levelXml[entry] = "<world " + attributes + "/>";
        start();
        wait(1000);
    }

    /// Ends the attempt, and gives the adverts that follow.
    std::string end(bool won = true) {
        won ? WorkZone::iAm->onCompleteLevel() : WorkZone::iAm->onLoose();
        // The 2 ms carry the clock past the delay, so that what follows the attempt has happened
        // before shown is read.
        wait((won ? WIN_WAIT_MS : LOSS_WAIT_MS) + 2);
        return std::exchange(adverts->shown, {});
    }

    std::string replay() {
        // The replay button belongs to the pause menu, which gets half a second to come up.
        WorkZone::iAm->setPause(true);
        wait(500);
        click(find("replay_btn", find("menu_pause4")));
        return std::exchange(adverts->shown, {});
    }

    void closeAdvert() {
        const Dispatch dispatch;
        // The callback is taken out before it runs, so it runs once, and an advert opened from
        // inside it can set close again. With no callback waiting, the call throws
        // std::bad_function_call.
        std::exchange(adverts->close, {})();
    }

    // Both must hold: the full frame rate and the current screen on the stage. An advert that
    // halts the game, or the background, makes this false.
    static bool runs() { return stage().frameRate() == 24 && game().currentScreen->stage(); }

    std::shared_ptr<Adverts> adverts = std::make_shared<Adverts>();
    std::shared_ptr<Videos> videos = std::make_shared<Videos>();
};

TEST_F(LevelEnds, APhoneShowsAnInterstitialInSilenceAndNotAgainForFiftySeconds) {
    usePhone();
    startIn("backFrame='79' sound_fon='fon_see_stereo'");
    EXPECT_EQ(end(), "interstitial ");
    // The entry advances when the advert closes, not when it appears.
    EXPECT_EQ(game().numberLevel, 2);
    EXPECT_EQ(game().sound_fon->vol(), 0);
    closeAdvert();
    EXPECT_EQ(game().numberLevel, 3);
    EXPECT_EQ(videos->shown, 1);

    // Since the first advert, these 40 seconds, 2.5 for the loss and 0.5 in replay make about 43,
    // too few for another one.
    wait(40'000);
    EXPECT_EQ(game().sound_fon->vol(), 1);
    EXPECT_EQ(end(false), "");
    EXPECT_EQ(replay(), "");
    EXPECT_EQ(videos->shown, 1) << "only a win brings a video";

    // Ten more seconds and the half second in replay make about 53.5, which is past the fifty.
    wait(10'000);
    const Watch<WorkZone> attempt = WorkZone::iAm;
    EXPECT_EQ(replay(), "interstitial ");
    // The old attempt stays until the advert closes. The entry remains 3, as this is a replay.
    EXPECT_TRUE(attempt);
    closeAdvert();
    EXPECT_FALSE(attempt);
    EXPECT_TRUE(runs());
    EXPECT_EQ(game().numberLevel, 3);
}

TEST_F(LevelEnds, ComicsAndSomeLevelsNeverEndInAnInterstitial) {
    usePhone();
    // The first entry is a comic, the other two are barred by their backgrounds. Entry 3 opens
    // straight after the wait, with no advert to close.
    for (const char* entry : {"backFrame='75' comix='true'", "backFrame='62'", "backFrame='73'"}) {
        startIn(entry);
        EXPECT_EQ(end(), "") << entry;
        EXPECT_EQ(game().numberLevel, 3) << entry;
    }
}

TEST_F(LevelEnds, TwoLevelsAskForARatingInPlaceOfAnAdvertUntilItIsGiven) {
    usePhone();
    startIn("backFrame='59'");
    EXPECT_EQ(end(), "");
    // The request has no time limit: five seconds later the entry is still 2.
    wait(5000);
    EXPECT_EQ(game().numberLevel, 2);
    click(find("ok_btn"));
    runtime().pressBackKey();
    EXPECT_EQ(game().numberLevel, 3);
    EXPECT_TRUE(runs());
    // Entry 3 has the same background, yet its win brings an interstitial, so an answered request
    // is not made again.
    EXPECT_EQ(end(), "interstitial ");
}

TEST_F(LevelEnds, EachPortalGetsItsAdvertBetweenLevels) {
    options.settings.siteBranding->sponsor = "nimbar";
    startIn("backFrame='79'");
    // The loss comes first because it stays at entry 2, from which the win then leads to 3.
    for (const bool won : {false, true}) {
        EXPECT_EQ(end(won), won ? "finished " : "failed ");
        EXPECT_FALSE(runs());
        closeAdvert();
        EXPECT_TRUE(runs());
        EXPECT_EQ(game().numberLevel, won ? 3 : 2);
    }

    options.settings.siteBranding->sponsor = "ostra";
    // This portal is called through the hosting page, which must exist before the start. No close
    // is needed before entry 3 opens.
    page.emplace();
    startIn("backFrame='79'");
    EXPECT_EQ(end(), "");
    EXPECT_THAT(host->hostingPage->calls, testing::ElementsAre("showMidRoll"));
    EXPECT_EQ(game().numberLevel, 3);

    options.settings.siteBranding.reset();
    options.partNo = 5;
    startIn("backFrame='91'");
    EXPECT_EQ(end(), "level1 ");
    closeAdvert();
    EXPECT_TRUE(runs());
    EXPECT_EQ(game().numberLevel, 3);
    // Once the service has reported that it did not load, a win leads on without a banner to wait
    // for.
    game().tracking().onMumboNotLoaded();
    EXPECT_EQ(end(), "");
    EXPECT_EQ(game().numberLevel, 4);
}

TEST_F(LevelEnds, AnAdvertThatClosesAfterThePlayerHasLeftLeadsNowhere) {
    usePhone();
    startIn("backFrame='79'");
    // Leaves an interstitial up, with its close callback still waiting when the player goes back.
    end();
    runtime().pressBackKey();
    closeAdvert();
    EXPECT_FALSE(shows<ScreenLevel>());
    EXPECT_EQ(game().numberLevel, 2);
}

TEST_F(LevelEnds, TheNextEntryWaitsInSilenceWhileAPhoneIsInTheBackground) {
    usePhone();
    startIn("backFrame='62' sound_fon='fon_see_stereo'");
    // Called directly instead of through end, because the phone must go into the background before
    // the delay is over.
    WorkZone::iAm->onCompleteLevel();
    runtime().setActive(false);
    wait(5000);
    EXPECT_EQ(game().numberLevel, 3);
    EXPECT_FALSE(runs());
    EXPECT_EQ(game().sound_fon->vol() + game().music->vol(), 0);

    runtime().setActive(true);
    wait(200);
    EXPECT_TRUE(runs());
    // Ambience and music at a volume of 1 each make 2, just as the 0 above needs both to be
    // silent.
    EXPECT_EQ(game().sound_fon->vol() + game().music->vol(), 2);
}

}  // namespace
}  // namespace kibbo
