/*
 * Takes a run from its first moment to the making of the main class. init attaches the loader and
 * connects the portal; progress then runs on each frame until both the bar and the bytes are
 * complete. The game can go on once fullyLoaded_ and brandingReady_ are both set, in whichever
 * order, and loadingFinishedAndWaited picks the next step. Each way on ends in startup, which acts
 * once. configure has to come first, since the other steps read the options.
 */
#include "game/app/preloader.h"

#include "engine/display/stage.h"
#include "engine/host/host.h"
#include "game/app/c_main.h"
#include "game/app/loading_screen.h"
#include "game/app/start.h"

namespace kibbo {
namespace {

// The primary sponsor's loading screen stays up for a while, however fast the game arrives.
constexpr double SPONSOR_BAR_MS = 8000;
constexpr double SPONSOR_WAIT_MS = 2000;
constexpr double INTRO_PAUSE_MS = 100;

}  // namespace

void Preloader::configure(BuildOptions options) {
    options_ = std::make_shared<BuildOptions>(std::move(options));
}

// Points into the options themselves, not at a copy, so links written through it are seen by later
// readers. Null when the build has no branding record.
SiteBranding* Preloader::siteBranding() {
    std::optional<SiteBranding>& branding = (*options_)->settings.siteBranding;
    return branding ? &*branding : nullptr;
}

// On the web, part 2 gives "3Rezure2_" and the part's name; a phone build gives "3Rezure_mobile"
// for any part.
std::string Preloader::gameName() {
    return "3Rezure" + (isWebLayout() ? std::to_string(partNo()) + "_" + std::string(partName(partNo())) : "_mobile");
}

std::string Preloader::myLink(const std::string& clicked) {
    const std::string& site = options().settings.makerSite;
    if (site.empty()) return {};
    return site + "?utm_medium=games&utm_campaign=" + gameName() + "&utm_source=" + gameName() +
           "&utm_content=" + clicked;
}

std::string Preloader::gameAddress() {
    return host().page() ? host().page()->address() : "";
}

bool Preloader::showsLikeButton() {
    const std::string& likeHost = options().settings.likeButtonHost;
    // The host is tested for emptiness because find would report an empty text in any address.
    return !siteBranding() && !likeHost.empty() && gameAddress().find(likeHost) != std::string::npos;
}

void Preloader::runAsRoot(Container& stage) {
    init(stage);
    showLoadingScreen();
    afterInit();
}

void Preloader::runInside(Container& preloaderOut) {
    // Set before the run begins, since startup_ goes by it: with an outer holder it sends COMPLETE
    // and leaves making the main class to the listener.
    preloaderOut_ = &preloaderOut;
    runAsRoot(preloaderOut);
}

// No loading screen is made and progress is not started, so fullyLoaded_ is not set. A portal's
// answer therefore stops in loadingFinishedAndWaited before screen_ is used.
void Preloader::holdIn(Container& notRealMc) {
    init(notRealMc);
    afterInit();
}

void Preloader::init(Container& holder) {
    im = this;
    tBegin_ = now();
    mouseEnabled = false;
    holder.addChild(this);
    connectPortal();

    Stage::ScaleMode& scaleMode = runtime().stage().scaleMode;
    if (!isWebLayout()) {
        scaleMode = Stage::ScaleMode::noScale;
    } else if (isSponsor()) {
        scaleMode = sponsorIs("pelk") ? Stage::ScaleMode::showAll : Stage::ScaleMode::exactFit;
    }
}

void Preloader::connectPortal() {
    // A portal may answer at once, or after the run has ended.
    const auto callback = [self = Watch<Preloader>(this)](void (Preloader::*handler)()) {
        return [self, handler] {
            if (self) (self.get()->*handler)();
        };
    };
    const Settings& settings = options().settings;
    if (sponsorIs("orvanegames")) {
        orvaneGamesServices().connect(settings.orvaneConnectKey, false, [] {});
    } else if (sponsorIs("nimbar")) {
        // Has to come before the connection: a service that answers at once sets the flag to true,
        // and clearing it afterwards would hold the game back for good.
        brandingReady_ = false;
        orvaneGamesServices().connect(siteBranding()->orvaneGameId, siteBranding()->orvaneDebug,
                                      callback(&Preloader::onOrvaneServicesReady));
    } else if (sponsorIs("orvane2015")) {
        brandingReady_ = false;
        orvaneGamesServices().load2015Api(settings.orvane2015LoadKey, callback(&Preloader::onLoadCompleteOrvane2015));
    }
}

void Preloader::onOrvaneServicesReady() {
    orvaneLoaded = true;
    OrvaneGamesServices& services = orvaneGamesServices();
    SiteBranding& branding = *siteBranding();
    branding.link = services.moreGamesLink();
    branding.link3rezure1 = services.gameLink(1);
    branding.link3rezure2 = services.gameLink(2);
    branding.link3rezure3 = services.gameLink(3);
    branding.walkthroughLink = services.link("walkthrough");
    // Set after the links are filled in, so that the intro or Play button does not appear with old
    // ones.
    brandingReady_ = true;
    loadingFinishedAndWaited();
    dispatchEvent(ORVANE_LOADED);
}

void Preloader::onLoadCompleteOrvane2015() {
    orvane2015Loaded = true;
    dispatchEvent(ORVANE2015_LOADED);
    brandingReady_ = true;
    loadingFinishedAndWaited();
}

void Preloader::showLoadingScreen() {
    screen_ = addChild(make<LoadingScreen>([this] { startup(); }));
    runtime().frames.listen(ENTER_FRAME, this, &Preloader::progress);
    if (!isSponsor()) return;

    if (Page* page = host().page(); page && sponsorIs("ostra")) {
        page->offer("startGame", [self = Watch<Preloader>(this)] {
            const Dispatch dispatch;
            if (self) self->startup();
        });
    }
    if (sponsorIs("drovia")) {
        if (const Ref<DisplayObject> overlay = options().portals.drovia->connect(gameAddress())) addChild(overlay);
    }
}

void Preloader::progress() {
    const LoadProgress bytes = options().loadProgress();
    const bool hasAllBytes = bytes.isComplete();
    // The divisor is at least 1, so a total that is still 0 does not divide by zero.
    const double percReal = hasAllBytes ? 100 : bytes.bytesLoaded * 100 / std::max<std::uint64_t>(bytes.bytesTotal, 1);
    const bool lingers = isSponsor() && !isDevelop() && !siteBranding();

    double shown = percReal;
    if (!siteBranding()) {
        const double percTime = std::min(100.0, (now() - tBegin_) / (lingers ? SPONSOR_BAR_MS : 1) * 100);
        // Time weighs twice as much as bytes. With everything loaded after 4 of the sponsor's 8
        // seconds, the bar shows (100 + 2 * 50) / 3, about 67, and it cannot reach 100 before the
        // time is up.
        shown = (percReal + 2 * percTime) / 3;
    }
    screen_->showProgress(shown);
    if (Page* page = host().page(); page && sponsorIs("ostra")) page->call("setPreloaderProgress", percReal);

    if (shown < 100 || !hasAllBytes) return;
    fullyLoaded_ = true;
    // Taken off here so that the wait below is scheduled once and not again on each frame.
    runtime().frames.listen(ENTER_FRAME, this, &Preloader::progress, false);
    runtime().clock.callLater(*this, lingers ? SPONSOR_WAIT_MS : 1, [this] { loadingFinishedAndWaited(); });
}

void Preloader::loadingFinishedAndWaited() {
    // The exchange stands last on purpose: a call that comes while the bytes or the branding are
    // outstanding returns without using up the flag, and the later call still gets through.
    if (!brandingReady_ || !fullyLoaded_ || started_ || std::exchange(isLoadingFinishedAndWaited_, true)) return;
    screen_->hideProgress();
    if (!isSponsor() || isDevelop()) {
        startup();
    } else if (siteBranding() && siteBranding()->autoPlayIntro) {
        screen_->showBrandIntro();
    } else {
        screen_->showPlayBtn();
    }
}

void Preloader::startup() {
    // The Play button, the end of an intro, the page's startGame and the direct start can all
    // arrive here; the first one wins.
    if (std::exchange(started_, true)) return;
    if (isWebLayout() && siteBranding() && !siteBranding()->skipMyIntro) {
        runtime().clock.callLater(*this, INTRO_PAUSE_MS, [this] { startup_(); });
    } else {
        startup_();
    }
}

void Preloader::startup_() {
    runtime().stage().setFrameRate(Stage::DEFAULT_FRAME_RATE);
    // The page can start the game while loading is still shown. Left listening, progress would
    // next use the screen_ that is cleared below.
    runtime().frames.listen(ENTER_FRAME, this, &Preloader::progress, false);
    removeChild(std::exchange(screen_, nullptr));
    if (preloaderOut_) {
        preloaderOut_->dispatchEvent(COMPLETE);
    } else {
        addChild(make<CMain>());
    }
}

}  // namespace kibbo
