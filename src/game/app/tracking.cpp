/*
 * Turns the events of a playthrough into calls to the analytics and to the portal that sponsors
 * the build. `quietly` wraps the service calls that may throw, so that the game goes on without
 * them. Sponsor checks pick the portal's calls, while `Game::isSkipTracking` silences the
 * analytics of levels but not every portal score. Scores for two of the sponsors build up in the
 * saver under the level's frame, so a level won again replaces its entry instead of adding one.
 */
#include "game/app/tracking.h"

#include "game/app/game.h"
#include "game/app/preloader.h"
#include "game/frame/base_screen.h"
#include "game/frame/saver.h"

namespace kibbo {
namespace {

constexpr int HOLLIN_BEST_SCORE = 700;  // less one for each second
constexpr int HOLLIN_LEAST_SCORE = 300;

/// The `backFrame` of the levels whose wins earn the Nimbar portal's awards 1 to 3.
constexpr std::array AWARD_LEVELS{77, 86, 88};

/// Runs calls to an outside service, whose failure is none of the game's business.
void quietly(const std::function<void()>& calls) {
    // A throw skips the rest of the calls in the same function, so calls that must not depend on
    // each other get a `quietly` each, as in `startGameTracker`. What is not a `std::exception`
    // still gets through.
    try {
        calls();
    } catch (const std::exception&) {
    }
}

// Dereferenced without a test, so the options must hold an analytics object before the first
// tracking call.
Analytics& analytics() {
    return *Preloader::options().analytics;
}

void addPelkProgress(const std::string& achievement) {
    if (!Preloader::sponsorIs("pelk")) return;
    quietly([&] { Preloader::options().portals.pelk->addAchievementProgress(achievement, 1); });
}

}  // namespace

Tracking::Tracking(Game& game) : MumboAPI(Preloader::options().portals.MumboAPI.get()), game_(game) {}

void Tracking::startAnalytics() {
    // Only the web layout leaves here; other layouts go on even when tracking is to be skipped.
    if (Game::isWebLayout && Game::isSkipTracking()) return;
    const Settings& settings = Game::settings();
    const int part = Game::partNo;
    bool hasWebTracker = false;
    quietly([&] {
        if (part <= 2) {
            analytics().countVisit(settings.visitCounterIds[part - 1]);
            if (Game::isSponsor) analytics().countVisit(settings.sponsorVisitCounterIds[part - 1]);
        } else if (part <= 4) {
            // Part 3 outside the web layout has an account of its own and counts no visit. The
            // arrays start at part 1, hence `part - 1`.
            const bool isPhoneEdition = part == 3 && !Game::isWebLayout;
            analytics().openWebTracker(isPhoneEdition ? settings.phoneAnalyticsAccount
                                                      : settings.analyticsAccounts[part - 1]);
            // Set as soon as the tracker is open, so a failure of the page view or the visit count
            // below does not open a second one. If opening itself throws, the flag stays false and
            // the call after this block runs.
            hasWebTracker = true;
            analytics().trackPageview("/welcome");
            if (!isPhoneEdition) analytics().countVisit(settings.visitCounterIds[part - 1]);
        }
    });
    if (!hasWebTracker) quietly([] { analytics().openWebTracker(""); });
}

void Tracking::startPelk() {
    if (!Preloader::sponsorIs("pelk")) return;
    const std::vector<std::string>& ids = Game::siteBranding()->pelkIDs;
    const std::size_t index = Game::partNo - 1;
    // A part beyond the end of the list passes "" rather than reading out of range.
    quietly([&] { Preloader::options().portals.pelk->start(0, index < ids.size() ? ids[index] : ""); });
}

void Tracking::startGameTracker() {
    if (Game::isSkipTracking()) return;
    quietly([] { analytics().beginGame(); });
    if (MumboAPI) quietly([this] { MumboAPI->beginGame(); });
}

void Tracking::trackLevelStart() {
    const std::string level = std::to_string(game_.levelFrame());
    game_.debug("begin levelFrame " + level);
    trackWuzzle("LevelStart");
    if (Game::isSkipTracking()) return;
    quietly([&] {
        analytics().beginLevel(game_.levelFrame());
        analytics().trackPageview("/level_" + level + "_start");
    });
    MumboLog("Begin " + level);
}

void Tracking::trackLevelGood(int seconds) {
    // What stands above the `isSkipTracking` test is sent even when tracking is skipped; the
    // analytics and the Pelk progress below it are not.
    if (Preloader::sponsorIs("hollin")) trackHollinScore(seconds);
    for (std::size_t i = 0; i < AWARD_LEVELS.size(); ++i) {
        // The award is the place in the list counted from 1: frame 86 has index 1 and submits
        // award 2.
        if (game_.levelFrame() == AWARD_LEVELS[i]) submitAward(int(i) + 1);
    }
    trackWuzzle("LevelComplete");
    if (Preloader::sponsorIs("drovia")) trackDroviaScore(true);
    if (Game::isSkipTracking()) return;

    const std::string level = std::to_string(game_.levelFrame()), time = std::to_string(seconds) + "s";
    quietly([&] {
        analytics().endLevel(seconds, "seconds to WIN");
        analytics().trackEvent("win", "L" + level + ":" + time);
    });
    MumboLog("Win " + level + ", " + time);
    addPelkProgress("l" + std::to_string(game_.getRealLevelNumer()));
}

void Tracking::trackLevelBad(bool isDeath) {
    trackWuzzle("GameOver");
    if (Game::isSkipTracking()) return;
    const std::string level = std::to_string(game_.levelFrame()), reason = isDeath ? "death" : "restart";
    quietly([&] {
        analytics().endLevel(std::nullopt, reason);
        analytics().trackEvent(reason, "L" + level);
    });
    MumboLog((isDeath ? "Death " : "Restart ") + level);
}

void Tracking::trackGameEnd() {
    // There is no `isSkipTracking` test in this method, so the end of the game is reported to the
    // sponsors in any case.
    if (Preloader::sponsorIs("hollin")) {
        Preloader::sendHollinScores(false, game_.saver->getData("hollinScores", Store::Record{}));
    }
    addPelkProgress("game_complete");
    if (Preloader::sponsorIs("drovia")) trackDroviaScore(false);
    trackWuzzle("GameEnd");
}

void Tracking::trackHollinScore(int seconds) {
    Store::Record scores = game_.saver->getData("hollinScores", Store::Record{});
    // A win after 250 seconds scores 450; from 400 seconds on the score stays at 300. The latest
    // win counts, even if it was slower than the one before.
    scores[std::to_string(game_.levelFrame())] = std::max(HOLLIN_LEAST_SCORE, HOLLIN_BEST_SCORE - seconds);
    game_.saver->setData("hollinScores", scores);
    Preloader::trackLevelGoodHollin(scores, game_.levelFrame());
}

void Tracking::trackDroviaScore(bool isWin) {
    Store::Record scores = game_.saver->getData("droviaScores", Store::Record{});
    // Stays empty at the end of the game, when only the total is sent.
    std::optional<DroviaApi::Level> level;
    if (isWin) {
        const int number = game_.getRealLevelNumer();
        level = DroviaApi::Level{number, double(number)};
        // Stored before the sum is taken, so that the total includes this win. Wins of levels
        // numbered 3 and 5 total 8, and winning 5 again leaves 8, because its key is overwritten.
        scores[std::to_string(game_.levelFrame())] = level->score;
        game_.saver->setData("droviaScores", scores);
    }
    double sum = 0;
    for (const auto& [levelFrame, score] : scores) sum += score;
    quietly([&] { Preloader::options().portals.drovia->submitScore(sum, !isWin, level); });
}

void Tracking::submitAward(int number) {
    if (!Preloader::sponsorIs("nimbar")) return;
    OrvaneGamesServices& services = Preloader::orvaneGamesServices();
    quietly([&] {
        // The question is inside `quietly` too, so a service that throws on being asked does no
        // harm either.
        if (services.hasAwards()) services.submitAward("award" + std::to_string(number));
    });
}

void Tracking::onAwardKey(const KeyboardEvent& event) {
    const SiteBranding* branding = Game::siteBranding();
    if (branding && branding->cheatVersion && event.keyCode >= '1' && event.keyCode <= '3') {
        // The digits' codes are consecutive, so key '2' gives award 2.
        submitAward(event.keyCode - '0');
    }
}

void Tracking::trackWuzzle(const std::string& name) {
    // Without a hosting page there is nothing to call, whatever the sponsor.
    if (Page* page = host().page(); page && Preloader::sponsorIs("wuzzle")) page->call("GamesAPI." + name);
}

void Tracking::trackTraskBtn(const DisplayObject& object, const std::string& kind) {
    const auto* clip = dynamic_cast<const MovieClip*>(&object);
    alert(kind + " [object " + (clip ? clip->className() : "DisplayObject") + "], " + object.name);
}

void Tracking::alert(const std::string& text) {
    if (!Game::isSkipTracking()) quietly([&] { analytics().alert(text); });
}

void Tracking::MumboLog(const std::string& text) {
    if (MumboAPI) quietly([&] { MumboAPI->customLog(text); });
}

void Tracking::onMumboBannerStarted() {
    // The screen stays the current one, so that the continuation that it left can still run.
    if (game_.currentScreen) game_.currentScreen->removeMe();
    Game::_stopSound(game_.sound_fon);
}

void Tracking::onMumboBannerClosed() {
    // The field is emptied before the call, so the continuation runs once and may itself store one
    // for the next banner. With none stored, the game screen opens instead.
    if (const std::function<void()> after = std::exchange(MumboAfterAdsFunc, {})) {
        after();
    } else {
        game_.goScreenGame();
    }
}

}  // namespace kibbo
