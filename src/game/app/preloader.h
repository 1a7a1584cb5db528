#pragma once

#include <memory>
#include <string>

#include "engine/core/per_run.h"
#include "engine/display/container.h"
#include "engine/host/store.h"
#include "game/app/build_options.h"

namespace kibbo {

class LoadingScreen;

/// The first object of the application. It connects the sponsor's portal, shows the loading screen and then makes the
/// main class. The build's options stay with its class for the whole run.
class Preloader : public engine::Container {
public:
    static constexpr engine::EventType<> ORVANE2015_LOADED{"ORVANE2015_LOADED"};
    static constexpr engine::EventType<> ORVANE_LOADED{"ORVANE_LOADED"};
    /// Sent to the outer clip, in place of making the main class.
    static constexpr engine::EventType<> COMPLETE{"complete"};

    static inline engine::Watch<Preloader> im;

    /// Comes before everything else in a run.
    static void configure(BuildOptions options);

    static const BuildOptions& options() { return **options_; }
    static int partNo() { return options().partNo; }
    static bool isWebLayout() { return options().isWebLayout; }
    static bool isSponsor() { return options().settings.isSponsor; }
    static bool isDevelop() { return options().isDevelop; }

    /// Null in a build without a record. Some portals fill in their links while the game runs.
    static SiteBranding* siteBranding();
    static bool sponsorIs(std::string_view name) { return siteBranding() && siteBranding()->sponsor == name; }
    static bool isQorta() { return sponsorIs("Qorta"); }
    static bool isVeska() { return sponsorIs("veska"); }
    static bool isLumo() { return sponsorIs("lumo"); }
    static bool skipTracking() { return !isWebLayout() || (siteBranding() && siteBranding()->skipTracking); }
    static OrvaneGamesServices& orvaneGamesServices() { return *options().portals.orvaneGamesServices; }

    static std::string gameName();
    /// The maker's site, tagged with this game and with what was clicked; empty when the build names no site.
    static std::string myLink(const std::string& clicked);
    /// Where the game was loaded from; empty outside a web page.
    static std::string gameAddress();
    /// The like buttons show only in a build without a record that runs on one particular host.
    static bool showsLikeButton();

    // Where a build for the Hollin portal connects that portal's services. This code base has none of them.
    static void gotoHollinWalkthrough() {}
    static void gotoHollinMore() {}
    static void trackLevelGoodHollin(const engine::Store::Record& /*scores*/, int /*levelFrame*/) {}
    static void sendHollinScores(bool /*flag*/, const engine::Store::Record& /*scores*/) {}
    static engine::DisplayObject* createHollinTwitter(engine::Container* /*parent*/) { return nullptr; }
    static engine::DisplayObject* createHollinFacebook(engine::Container* /*parent*/) { return nullptr; }

    /// The three ways to begin, each of which adds the loader to what it is given: as the root of the application;
    /// inside an outer clip that makes the main class itself; and unseen, for the portal's services alone.
    void runAsRoot(engine::Container& stage);
    void runInside(engine::Container& preloaderOut);
    void holdIn(engine::Container& notRealMc);

    bool orvane2015Loaded = false;
    bool orvaneLoaded = false;

protected:
    /// The last step of each way to begin.
    virtual void afterInit() {}

private:
    void init(engine::Container& holder);
    void connectPortal();
    void onOrvaneServicesReady();
    void onLoadCompleteOrvane2015();
    void showLoadingScreen();
    void progress();
    void loadingFinishedAndWaited();
    void startup();
    void startup_();

    static inline engine::PerRun<std::shared_ptr<BuildOptions>> options_;

    engine::Container* preloaderOut_ = nullptr;
    LoadingScreen* screen_ = nullptr;
    double tBegin_ = 0;
    bool brandingReady_ = true;
    bool fullyLoaded_ = false;
    bool isLoadingFinishedAndWaited_ = false;
    bool started_ = false;
};

}  // namespace kibbo
