/*
 * Follows the start of the app from the loading bar to the menu under different sponsors, settings
 * and hosting pages. Each test fills in the options first, calls start(), and then moves the rig's
 * time with wait() or single frames. Game::iAm is the sign to watch: it is null while the loader
 * still holds the start and set once the game exists. The found clips belong to the running app,
 * so they are looked up again at each use.
 */
#include <gmock/gmock.h>

#include "game/app/preloader.h"
#include "game/screens/screen_menu.h"
#include "support/app_rig.h"

namespace kibbo {
namespace {

using testing::ElementsAre;

class Loader : public testing::Test, public AppRig {
protected:
    // Dereferences the optional, so it may only be used while a record is set, not after a reset.
    // Changes are meant to be made before start().
    SiteBranding& branding() { return *options.settings.siteBranding; }
    // Works only after start(), once the bar is in the display tree; find() is dereferenced
    // without a check.
    static MovieClip& bar() { return *find("progBar_mc")->asClip(); }
};

TEST_F(Loader, TheStandardBuildFollowsTheBytesAndThenOpensTheMenuByItself) {
    LoadProgress bytes{500, 1000};
    // Captures the counter by reference, so a later change to bytes is what the loader sees at its
    // next look.
    options.loadProgress = [&] { return bytes; };
    start();
    wait(20'000);
    // Frames count from 1, so half the bytes means half of the steps between first and last: a bar
    // of 101 frames would stand at 100 / 2 + 1 = 51.
    EXPECT_EQ(bar().currentFrame(), (bar().totalFrames() - 1) / 2 + 1);

    bytes.bytesLoaded = 1000;
    runtime().advanceFrame();
    wait(100);
    EXPECT_FALSE(Game::iAm);
    // Pins the delay to the step: after 100 there is still no game, and one more opens the menu.
    wait(1);
    EXPECT_TRUE(shows<ScreenMenu>());
    EXPECT_FALSE(find("screen1Loading4"));
    EXPECT_TRUE(game().mask());
}

TEST_F(Loader, APhoneThatHasToWaitLoadsInsideTheOuterLoader) {
    LoadProgress bytes{0, 1000};
    options.loadProgress = [&] { return bytes; };
    usePhone();
    start();
    wait(1000);
    EXPECT_TRUE(find("screen1Loading4"));

    bytes.bytesLoaded = 1000;
    wait(100);
    ASSERT_TRUE(shows<ScreenMenu>());
    // One point checks both scale and offset: (650, 500) in the game's own coordinates has to land
    // on (960, 540) of the phone's screen.
    EXPECT_NEAR(game().localToGlobal({650, 500}).x, 960, 0.1);
    EXPECT_NEAR(game().localToGlobal({650, 500}).y, 540, 0.1);
}

TEST_F(Loader, ThePrimarySponsorHoldsTheBarThenPlaysItsSplash) {
    // Without a site record the primary sponsor takes over, and the bar is paced by time: it is
    // still short of its end at 7900, and the play button comes between 9900 and 10100.
    options.settings.siteBranding.reset();
    start();
    wait(7900);
    EXPECT_LT(bar().currentFrame(), bar().totalFrames());
    wait(2000);
    EXPECT_FALSE(find("button_play2"));
    wait(200);
    ASSERT_TRUE(find("button_play2"));

    click(find("button_play2"));
    // The check comes before each step, so there is no game after 64 frames, and the 65th, the
    // last of the loop, has to open the menu.
    for (int frame = 1; frame < 66; ++frame) {
        ASSERT_FALSE(Game::iAm) << frame;
        runtime().advanceFrame();
    }
    EXPECT_TRUE(shows<ScreenMenu>());
}

TEST_F(Loader, EveryPartStartsAtOnceWithoutASponsorOrForADeveloper) {
    for (int part = 1; part <= PART_COUNT; ++part) {
        // Assigning the options whole drops what the round before had set. The progress stays at 0
        // of 1, yet the bar has to pass two thirds, so it is not held by the bytes here.
        options = {.partNo = part, .settings = {.isSponsor = false, .siteBranding = {}}};
        options.loadProgress = [] { return LoadProgress{0, 1}; };
        start();
        wait(100);
        EXPECT_GE(bar().currentFrame(), (bar().totalFrames() - 1) * 2 / 3);
    }
    options = {.settings = {.isSponsor = false, .siteBranding = {}}};
    start();
    wait(50);
    EXPECT_TRUE(Game::iAm);

    // Here isSponsor keeps its default, so it is isDevelop that lets the game start at once.
    options = {.isDevelop = true, .settings = {.siteBranding = {}}, .levelXml = {{1, "<world backFrame='79'/>"}}};
    start();
    wait(50);
    EXPECT_TRUE(Game::iAm);
}

TEST_F(Loader, ARecordWithoutAutoPlayWaitsForPlayAndShowsItsIntroAtItsOwnRate) {
    // The record is replaced whole, and autoPlayIntro is left unnamed, so the loader waits for a
    // press on play before it shows the intro.
    branding() = {.link = "https://portal.example/",
                  .loadingUrl = "https://portal.example/logo",
                  .logo = "CustomBrandingMC",
                  .logoPreX = 325,
                  .logoPreY = 100,
                  .intro = "QuorvelPreloader",
                  .introX = 325,
                  .introY = 250,
                  .introFPS = 30};
    start();
    wait(5000);
    click(find("CustomBrandingMC"));
    click(find("button_play2"));
    wait(100);
    // The intro's introFPS applies to the whole stage while it runs; the last check sees that the
    // rate is back at 24 once the menu is open.
    EXPECT_EQ(stage().frameRate(), 30);
    click(find("QuorvelPreloader"));
    EXPECT_THAT(host->links, ElementsAre("https://portal.example/logo", "https://portal.example/"));
    wait(10'000);
    EXPECT_TRUE(shows<ScreenMenu>());
    EXPECT_EQ(stage().frameRate(), 24);
}

TEST_F(Loader, APortalThatIsNotReadyHoldsTheStart) {
    // Keeps the callback instead of calling it, so the test decides when the portal is ready. Both
    // ways of connecting share one slot, because each sponsor in the loop uses just one of them.
    struct SlowPortal : OrvaneGamesServices {
        void connect(const std::string&, bool, Callback onReady) override { ready = onReady; }
        void load2015Api(const std::string&, Callback onLoaded) override { ready = onLoaded; }
        std::string link(const std::string& name) override { return name; }
        Callback ready;
    };
    for (const std::string sponsor : {"orvane2015", "nimbar"}) {
        const auto portal = std::make_shared<SlowPortal>();
        options.portals.orvaneGamesServices = portal;
        branding().sponsor = sponsor;
        start();
        wait(5000);
        EXPECT_FALSE(Game::iAm);
        portal->ready();
        wait(200);
        EXPECT_TRUE(Game::iAm);
    }
    // The portal's link() echoes the name it is asked for, so this value shows that the link came
    // from the portal.
    EXPECT_EQ(Game::siteBranding()->walkthroughLink, "walkthrough");
}

TEST_F(Loader, ThePageOfOnePortalHearsTheProgressAndMayStartTheGameOnce) {
    branding().sponsor = "ostra";
    branding().autoPlayIntro = false;
    page.emplace();
    start();
    wait(1000);
    EXPECT_THAT(host->hostingPage->calls, ElementsAre("setPreloaderProgress"));
    EXPECT_EQ(host->hostingPage->lastArgument, 100);

    host->hostingPage->offered.at("startGame")();
    wait(200);
    // Remembers the address of the first game: a second call of startGame must leave it in place.
    // The test for null below keeps two missing games from passing as equal.
    const Game* first = Game::iAm;
    host->hostingPage->offered.at("startGame")();
    wait(200);
    EXPECT_TRUE(first && Game::iAm == first);
}

TEST_F(Loader, WithoutAPreloaderTheMenuIsThereAtOnce) {
    branding().noPreloader = true;
    options.settings.makerSite = "https://maker.example/";
    start();
    // There is no wait before this check: start() itself has to build the menu.
    EXPECT_TRUE(shows<ScreenMenu>());
    EXPECT_EQ(Preloader::myLink("credits"),
              "https://maker.example/?utm_medium=games&utm_campaign=3Rezure4_Osmir&utm_source=3Rezure4_Osmir"
              "&utm_content=credits");
}

}  // namespace
}  // namespace kibbo
