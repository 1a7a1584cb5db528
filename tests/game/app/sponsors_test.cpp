/*
 * Runs the same short session under each sponsor record and compares, as one string, all that
 * reached the outside. A single Recorder stands in for the analytics and the portals and appends
 * each call to its text; page calls, opened links and kept scores are added after it. The expected
 * strings therefore fix the order within a channel as well as the silence of services that were
 * not asked for. Two more tests cover services that throw and the banner's pause.
 */
#include <gmock/gmock.h>

#include "game/app/tracking.h"
#include "game/screens/screen_level.h"
#include "support/app_rig.h"

namespace kibbo {
namespace {

using std::to_string;
using Text = const std::string&;

/// Every outside service in one, writing down what it is told.
struct Recorder : Analytics, OrvaneGamesServices, PelkApi, DroviaApi, MumboApi {
    // Writes the call down before it throws, so a failing service still leaves a trace of having
    // been asked.
    void note(Text call) {
        calls += call + "; ";
        if (failing) throw std::runtime_error("the service is down");
    }

    void countVisit(Text id) override { note("visit " + id); }
    void openWebTracker(Text id) override { note("account " + id); }
    void trackPageview(Text page) override { note(page); }
    void trackEvent(Text category, Text action) override { note(category + " " + action); }
    void beginGame() override { note("game"); }
    void beginLevel(int frame) override { note("begin " + to_string(frame)); }
    // A win brings seconds and a loss does not, which gives "100 seconds to WIN" and plain
    // "death".
    void endLevel(std::optional<int> seconds, Text reason) override {
        note(seconds ? to_string(*seconds) + " " + reason : reason);
    }

    // Answers at once, inside the call itself. If note() throws, the callback is not reached and
    // the portal stays unready.
    void connect(Text key, bool, Callback onReady) override { note("connect " + key), onReady(); }
    void load2015Api(Text key, Callback onLoaded) override { note("load " + key), onLoaded(); }
    std::string moreGamesLink() override { return "https://more"; }
    bool hasAwards() override { return true; }
    void submitAward(Text award) override { note(award); }

    void start(int, Text id) override { note("pelk " + id); }
    void addAchievementProgress(Text name, int) override { note("achieve " + name); }

    // The level is read only for a score that is not final, so such a call has to carry one; a
    // final score may come without.
    void submitScore(double sum, bool isFinal, std::optional<Level> level) override {
        note("score " + to_string(int(sum)) + (isFinal ? " final" : " at " + to_string(level->number)));
    }

    void customLog(Text text) override { note("log " + text); }
    void showBanner(Text) override {}

    std::string calls;
    bool failing = false;
};

class Sponsors : public testing::Test, public AppRig {
protected:
    /// Starts, loses and wins the sushi bar, uses two sponsor links and an award key, and ends the part. Gives all
    /// that left the game.
    std::string playFor(const std::optional<SiteBranding>& branding) {
        // The storage and the recorder outlive a round, so both are emptied first; otherwise saved
        // progress and calls of one sponsor would show up under the next.
        storage.texts.clear();
        services->calls.clear();
        page.emplace().location = "https://www.fennick.example/kibbo";
        options.analytics = services;
        options.portals.orvaneGamesServices = services;
        options.portals.pelk = services;
        options.portals.drovia = services;
        // Only the fourth place of each list is filled, so v4 and a4 in the results show that the
        // place of part 4 was picked.
        options.settings = {.siteBranding = branding,
                            .visitCounterIds = {"", "", "", "v4"},
                            .analyticsAccounts = {"", "", "", "a4"},
                            .orvaneConnectKey = "key",
                            .orvane2015LoadKey = "key15",
                            .fennickDomain = "fennick.example"};
        // Entry 5 on frame 77. The frame appears in the tracking calls and the kept score, whereas
        // the portals are told level 4, because the comic at entry 1 does not count.
        startInLevel(5, 77);
        game().tracking().trackLevelBad(true);
        game().tracking().trackLevelGood(100);
        Game::gotoSponsor("moregames");
        Game::gotoSponsor("intro");
        stage().keyDown(KeyboardEvent('3'));
        // The part has 19 entries, so going to 20 ends it and brings the final score and the
        // game_complete call.
        game().goScreenGame(20);

        // The result is grouped by channel and not by time: services first, then the page, the
        // links and the kept scores.
        std::string told = services->calls;
        for (Text call : host->hostingPage->calls) told += call + "; ";
        for (Text link : host->links) told += link + "; ";
        // A record that was never written counts as empty, so sponsors without kept scores add
        // nothing here.
        for (const auto& [frame, score] : store().record("hollinScores").value_or(Store::Record{})) {
            told += "kept " + frame + "=" + to_string(int(score)) + "; ";
        }
        // The first test guards the second: without a record there is nothing to dereference.
        return told + (branding && Game::siteBranding()->skipMoreGames ? "no more games; " : "");
    }

    // Tracking is skipped unless asked for, so that by default only the portal's own calls show up
    // in the result.
    static SiteBranding record(Text sponsor, bool skipTracking = true) {
        return {.sponsor = sponsor,
                .link = "https://home",
                .skipTracking = skipTracking,
                .orvaneGameId = "id",
                .pelkIDs = {"p1", "p2", "p3", "p4"},
                .cheatVersion = true};
    }

    std::shared_ptr<Recorder> services = std::make_shared<Recorder>();
};

TEST_F(Sponsors, EachPortalHearsWhatItAskedForAndNoMore) {
    // Appears twice because the session follows two sponsor links, and for most records both lead
    // to the record's own link.
    const std::string home = "https://home; https://home; ";
    const std::string welcome = "account a4; /welcome; visit v4; ";
    // From entering the level to the win: the one loss gives the two death calls, and the 100
    // passed to trackLevelGood gives the last two.
    const std::string levels = "game; begin 77; /level_77_start; death; death L77; 100 seconds to WIN; win L77:100s; ";
    const std::pair<std::optional<SiteBranding>, std::string> cases[] = {
        {SiteBranding::qorta(), ""},
        {std::nullopt, welcome + levels},
        {record("veska"), home},
        {record("lumo"), home},
        {record("tesk"), home},
        {record("ostra"), home},
        {record("orvanegames"), "connect key; https://more; "},
        {record("nimbar"), "connect id; award1; award3; https://more; "},
        {record("orvane2015"), "load key15; " + home},
        {record("pelk"), "pelk p4; achieve game_complete; " + home},
        {record("pelk", false), welcome + "pelk p4; " + levels + "achieve l4; achieve game_complete; " + home},
        {record("drovia"), "score 4 at 4; score 4 final; " + home},
        {record("hollin"), "kept 77=600; "},
        {record("wuzzle"),
         "GamesAPI.Resume; GamesAPI.LevelStart; GamesAPI.GameOver; GamesAPI.LevelComplete; GamesAPI.GameEnd; " + home},
        {record("fennick"), home + "no more games; "},
    };
    for (const auto& [branding, expected] : cases) {
        EXPECT_EQ(playFor(branding), expected) << (branding ? branding->sponsor : "no record");
    }

    usePhone();
    // The same record that stays silent on the web sends the welcome calls on a phone, but still
    // none about levels.
    EXPECT_EQ(playFor(SiteBranding::qorta()), welcome);
}

TEST_F(Sponsors, AServiceThatFailsStopsNothing) {
    // Stays set through playFor, which clears only the recorded text, so each noted call throws.
    services->failing = true;
    options.portals.MumboAPI = services;
    // The three calls stand side by side, so an exception from one must not keep the next from
    // being made.
    EXPECT_THAT(playFor(record("pelk", false)),
                testing::HasSubstr("log Win 77, 100s; achieve l4; achieve game_complete"));
}

TEST_F(Sponsors, AClosedBannerGoesOnOnceAndThenReopensTheEntry) {
    startInLevel();
    Tracking& tracking = game().tracking();
    int continued = 0;
    tracking.MumboAfterAdsFunc = [&] { ++continued; };
    tracking.onMumboBannerStarted();
    // While the banner is up the level is off the stage, though it remains the current screen.
    EXPECT_FALSE(game().currentScreen->stage());
    tracking.onMumboBannerClosed();
    // The second close is deliberate: the continuation must run only once, and the level must
    // still be back on the stage afterwards.
    tracking.onMumboBannerClosed();
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(shows<ScreenLevel>() && game().currentScreen->stage());
}

}  // namespace
}  // namespace kibbo
