/*
 * Leads from a finished attempt to the next screen. The timer calls `proceed`, which packs the
 * screen change into a continuation and gives it to at most one stop on the way: the rating
 * prompt, an interstitial or a portal's advert. Whoever receives it decides when it runs, possibly
 * long after the level is gone, so it carries its own values and a shared flag instead of reading
 * the level. A replay takes a shorter way with a continuation of its own.
 */
#include "game/level/level_end.h"

#include <array>

#include "engine/host/host.h"
#include "engine/host/page.h"
#include "game/app/game.h"
#include "game/app/preloader.h"
#include "game/app/tracking.h"
#include "game/frame/my_func.h"
#include "game/level/paper.h"
#include "game/level/work_zone.h"
#include "game/services/my_ad.h"
#include "game/services/yom_native.h"

namespace kibbo {
namespace {

constexpr double WIN_WAIT_MS = 1300;
constexpr double LOSS_WAIT_MS = 2500;
constexpr double AD_SPACING_MS = 50000;
constexpr double PORTAL_AD_DIMMING = 0.7;
constexpr std::array LEVELS_WITHOUT_ADS{62, 70, 72, 73};
constexpr std::array RATING_LEVELS{59, 66};

}  // namespace

void LevelEnd::wait(std::optional<double> delayMs) {
    const bool lost = level_.levelComplete == WorkZone::Outcome::loose;
    // A given delay comes first, even one of 0. A loss is tested before the comic, so a lost comic
    // waits 2500 ms and a won one not at all.
    timerBeforeNext.setDelay(delayMs.value_or(lost ? LOSS_WAIT_MS : level_.isComix ? 0 : WIN_WAIT_MS));
    timerBeforeNext.start();
}

void LevelEnd::proceed() {
    const Continuation next = showNewScreen();
    const bool won = level_.levelComplete == WorkZone::Outcome::win;
    // The order matters: a rating prompt takes the place of an advert, and a comic shows neither
    // advert.
    if (!Game::isWebLayout && !Game::iAm->wasRated() && won && MyFunc::hasArrElement(RATING_LEVELS, level_.levelN())) {
        Game::iAm->showWinRate(next);
    } else if (level_.isComix) {
        next();
    } else if (mayShowInterstitial() && !MyFunc::hasArrElement(LEVELS_WITHOUT_ADS, level_.levelN())) {
        showInterstitial(next);
    } else {
        showPortalAd(next);
    }
}

void LevelEnd::replay() {
    if (!level_.isComix) Game::iAm->tracking().trackLevelBad(false);
    // The advert may outlast the level, so the restart holds a watching reference and does nothing
    // once the level is destroyed or off the stage.
    const Continuation restart = [level = Watch<WorkZone>(&level_)] {
        if (level && level->stage()) level->onRestart();
    };
    mayShowInterstitial() ? showInterstitial(restart) : restart();
}

bool LevelEnd::mayShowInterstitial() {
    // Exactly 50000 ms after the last request is still too early.
    return !Game::isWebLayout && now() - timePrevAds > AD_SPACING_MS;
}

void LevelEnd::showInterstitial(Continuation then) {
    timePrevAds = now();
    Game::iAm->stopSounds(true);
    Game::iAm->stopMusic(true);
    Game::iAm->myAd->showInterstitialAd(std::move(then));
}

void LevelEnd::showPortalAd(const Continuation& next) {
    Tracking& tracking = Game::iAm->tracking();
    if (!Game::siteBranding() && Game::partNo >= 5 && tracking.MumboAPI && !tracking.mumboApiNotLoaded) {
        // Stored before the banner is requested, so that the continuation is in place whenever the
        // banner ends.
        tracking.MumboAfterAdsFunc = next;
        tracking.MumboAPI->showBanner("level" + std::to_string(Game::iAm->getRealLevelNumer()));
    } else if (Preloader::sponsorIs("nimbar")) {
        level_.paper_->prepare(level_);
        level_.paper_->dim(true, PORTAL_AD_DIMMING);
        const auto onOrvaneGamePause = [] { Game::iAm->setActiveApp(false, "onOrvaneGamePause"); };
        const auto onOrvaneGameResume = [next] {
            next();
            Game::iAm->setActiveApp(true, "onOrvaneGameResume");
        };
        // The outcome is read now and not when the delayed call runs.
        runtime().clock.callLater(*this, 1, [=, won = level_.levelComplete == WorkZone::Outcome::win] {
            Preloader::orvaneGamesServices().requestMidLevelAd(won, onOrvaneGameResume, onOrvaneGamePause);
        });
    } else {
        // The page is only told to show its advert; the next screen does not wait for it.
        if (Page* page = host().page(); page && Preloader::sponsorIs("ostra")) page->call("showMidRoll");
        next();
    }
}

LevelEnd::Continuation LevelEnd::showNewScreen() const {
    return
        [abandoned = abandoned_, outcome = level_.levelComplete, isComix = level_.isComix, began = *WorkZone::tBegin] {
            // The flag is also raised further down, so a second call does nothing and one
            // `LevelEnd` changes the screen this way at most once.
            if (*abandoned) return;
            Game& game = *Game::iAm;
            game.setActiveApp(true, "showNewScreen");
            // The outcome is the one captured when the continuation was made. A running attempt is
            // only made active again, and the flag stays down.
            if (outcome == WorkZone::Outcome::running) return;
            *abandoned = true;
            if (outcome == WorkZone::Outcome::win) {
                // Milliseconds become whole seconds, rounded: 83600 is reported as 84.
                if (!isComix) game.tracking().trackLevelGood(int(std::lround((now() - began) / 1000)));
                game.goScreenGame(game.numberLevel + 1);
                YomNative::getIns().log("level win..........");
                YomNative::getIns().showUnityAdVideo();
            } else {
                if (!isComix) game.tracking().trackLevelBad(true);
                // Set before the screen changes, so that the new attempt can already see it.
                WorkZone::isRetry = true;
                game.goScreenGame();
            }
        };
}

}  // namespace kibbo
