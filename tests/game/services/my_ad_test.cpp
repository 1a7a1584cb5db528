/*
 * Checks when MyAd caches and shows adverts, and that the game gets control back. The scripted
 * network records each call and never answers by itself: a test sends its notices with say and
 * lets time pass with callsWithin. The callback given to the advert writes into the same list, so
 * the order of network calls and the game going on is checked too.
 */
#include "game/services/my_ad.h"

#include <gmock/gmock.h>

#include "engine/display/stage.h"

namespace kibbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Answers only when the test says so.
struct ScriptedNetwork : AdNetwork {
    void initialise() override {}
    void cacheInterstitial(const std::string& unit) override { note("cache " + unit); }
    void showInterstitial() override { note("show"); }
    void showBanner(const std::string& unit, BannerSize size, BannerPosition) override {
        note(unit + (size == BannerSize::full ? " full" : " medium"));
    }
    void note(const std::string& call) {
        // Recorded before the throw, so a broken network still shows what was asked of it.
        calls.push_back(call);
        if (broken) throw ExtensionError("broken");
    }

    std::vector<std::string> calls;
    bool broken = false;
};

class AdPolicy : public testing::Test {
protected:
    void say(AdNotice notice) { network->announce({notice}); }
    void request() {
        ad->showInterstitialAd([this] { network->calls.push_back("go on"); });
    }
    // Lets the time pass first and then empties the list, so each expectation covers only what has
    // happened since the last.
    std::vector<std::string> callsWithin(double ms) {
        run.advance(ms);
        return std::exchange(network->calls, {});
    }

    // The order of these members matters: the advert is made from the network and placed on the
    // stage of the run, so both must exist before it.
    Runtime run{{}, 960, 540, 1};
    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
    MyAd* ad = run.stage().addChild(make<MyAd>(network, AdSettings{.bannerUnit = "b", .interstitialUnit = "i"}));
};

TEST_F(AdPolicy, TheGameGoesOnOnceWhenTheAdIsOver) {
    say(AdNotice::initSucceeded);
    EXPECT_THAT(callsWithin(1), ElementsAre("cache i"));
    say(AdNotice::interstitialCached);
    request();
    // A whole minute without a notice changes nothing; the game waits until the advert is reported
    // closed.
    EXPECT_THAT(callsWithin(60'000), ElementsAre("show"));
    say(AdNotice::interstitialClosed);
    EXPECT_THAT(callsWithin(0), ElementsAre("cache i", "go on"));

    say(AdNotice::interstitialCached);
    request();
    // The failure alone lets the game go on. The close that follows may only start the next
    // caching, not call back a second time.
    say(AdNotice::interstitialFailedToShow);
    say(AdNotice::interstitialClosed);
    EXPECT_THAT(callsWithin(0), ElementsAre("show", "go on", "cache i"));

    // A second request while the first advert is on screen takes its place: the game goes on once, the second way.
    say(AdNotice::interstitialCached);
    request();
    ad->showInterstitialAd([this] { network->calls.push_back("go on, second"); });
    say(AdNotice::interstitialClosed);
    EXPECT_THAT(callsWithin(0), ElementsAre("show", "show", "cache i", "go on, second"));
}

TEST_F(AdPolicy, CachingIsTriedThreeTimesAndAgainAfterARequest) {
    ad->cacheInter();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        EXPECT_THAT(callsWithin(1), ElementsAre("cache i"));
        say(AdNotice::interstitialFailedToCache);
        // A retry comes three seconds after a failure: 2999 ms stay quiet, and the next pass's
        // single millisecond brings the call.
        EXPECT_THAT(callsWithin(2999), IsEmpty());
    }
    EXPECT_THAT(callsWithin(60'000), IsEmpty());
    // With nothing cached the game goes on at once, without an advert, and caching starts anew
    // exactly one second later.
    request();
    EXPECT_THAT(callsWithin(999), ElementsAre("go on"));
    EXPECT_THAT(callsWithin(1), ElementsAre("cache i"));
}

TEST_F(AdPolicy, ABrokenNetworkHoldsNothingUpAndOneThatFailedToStartIsLeftAlone) {
    network->broken = true;
    say(AdNotice::interstitialCached);
    request();
    // Size 1 asks for a full banner and size 2 for a medium one; 0 and 3 reach no network call.
    for (int size : {0, 1, 2, 3}) ad->showBannerAd(size);
    EXPECT_THAT(callsWithin(0), ElementsAre("show", "go on", "b full", "b medium"));

    say(AdNotice::initFailed);
    // After a failed start the callback still runs, but neither the banner nor the caching reaches
    // the network.
    request();
    ad->showBannerAd(1);
    ad->cacheInter();
    EXPECT_THAT(callsWithin(60'000), ElementsAre("go on"));
}

}  // namespace
}  // namespace kibbo
