/*
 * Runs the game's side of Apple's Game Center: sign-in, scores, achievements and the badge that
 * opens its views. initGameCenter keeps the two ids that reportScore and the badge's click read
 * later, so it has to come before them. Answers arrive afterwards as notices in
 * onGameCentreNotice, which writes to the log and changes no game state. The calls that open a
 * view or touch achievements go through requireSignIn and get no further while the player is
 * signed out.
 */
#include "game/services/yom_native.h"

namespace kibbo {

using namespace engine;

namespace {

constexpr double BADGE_SCALE = 0.8;

}  // namespace

void YomNative::initGameCenter(const std::string& leaderboardID, const std::string& achievementID) {
    if (!isIOS()) return;
    // Kept before the support checks, so the ids are there even when the setup stops at one of the
    // early returns below.
    leaderboard_id = leaderboardID;
    achievement_id = achievementID;

    GameCentre& centre = *phone_.gameCentre;
    if (!centre.isSupported()) return log("GameCenter is not supported on this platform.");
    log("initializing GameCenter...");
    if (!guarded("ERROR:", [&] { centre.create(getStage()); })) return;
    log("GameCenter Initialized.");
    log("Checking os level support...");
    if (!centre.isAvailable()) return log("this ios version doesn't have gameCenter.");

    // Listening starts before signIn, so that an answer that comes at once is not missed.
    hear(centre, [this](const GameCentreNotice& notice) { onGameCentreNotice(notice); });
    log("try auth user.");
    centre.signIn();
    log("waiting for auth...");
    // Marks only that the request is out; the result comes as signInSucceeded or signInFailed.
    log("Game Center is ready.");
}

void YomNative::onGameCentreNotice(const GameCentreNotice& notice) {
    using Kind = GameCentreNotice::Kind;
    const std::string score = std::to_string(notice.score);
    const std::string failure = "msg=" + notice.message + ",cd=" + std::to_string(notice.errorNumber);
    switch (notice.kind) {
        case Kind::signInSucceeded: {
            log("Auth succeeded!");
            const GameCentre::Player player = phone_.gameCentre->player();
            return log("auth player:" + player.alias + "=" + player.id + ",underage?" + flagText(player.isUnderage));
        }
        case Kind::signInFailed: return log("Auth failed:" + notice.message);
        case Kind::achievementsViewOpened:
        case Kind::leaderboardViewOpened: return log("gamecenter view opened.");
        case Kind::achievementsViewClosed:
        case Kind::leaderboardViewClosed: return log("gamecenter view closed.");
        case Kind::achievementReported: return log("achievement report success:" + notice.id);
        case Kind::achievementReportFailed: return log("achievement report failed:" + failure + ",ach=" + notice.id);
        case Kind::achievementsReset: return;
        case Kind::achievementsResetFailed: return log("failed to reset:" + notice.message);
        case Kind::scoreReported: return log("score report success:" + score + "/" + notice.id);
        case Kind::scoreReportFailed:
            return log("score report failed:" + failure + ",scr=" + score + ",cat=" + notice.id);
    }
}

bool YomNative::requireSignIn() {
    if (phone_.gameCentre->isSignedIn()) return true;
    log("not logged in!");
    return false;
}

void YomNative::reportScore(int score) {
    if (!isIOS()) return;
    // Being signed out does not end the call here, as it does in reportAchievement: the sign-in is
    // shown and the score is still handed over.
    if (!requireSignIn()) phone_.gameCentre->showDeferredSignIn();
    phone_.gameCentre->reportScore(leaderboard_id, score);
    log("################# GameCenter ################### Report Score- " + std::to_string(score));
}

void YomNative::reportAchievement(const std::string& id) {
    if (isIOS() && requireSignIn()) phone_.gameCentre->reportAchievement(id, 100);
}

MovieClip* YomNative::getGamecenterBadge() {
    // The clip is built once and its click is bound with it; later calls return the same badge and
    // only set its visibility again.
    if (!badge_) {
        badge_ = makeClip("GamecenterMc");
        badge_->setScale(BADGE_SCALE);
        badge_->listen(CLICK, this, [this] {
            log("################# Show GameCenter ###################");
            // An id left empty in initGameCenter keeps its view from opening: with "top" and "",
            // only the leaderboard is asked for.
            if (!leaderboard_id.empty()) showLeaderboard();
            if (!achievement_id.empty()) showAchievements();
        });
    }
    badge_->visible = !isAndroid();
    return badge_;
}

void YomNative::showLeaderboard() {
    if (requireSignIn()) phone_.gameCentre->showLeaderboard(leaderboard_id);
}

void YomNative::showAchievements() {
    log("showAchievements...");
    if (!requireSignIn()) return;
    log("showing achievements...");
    try {
        phone_.gameCentre->showAchievements();
    } catch (const ExtensionError& error) {
        log(std::string("ERR showachievements:") + error.what() + "/" + error.name + "/" +
            std::to_string(error.number));
    }
}

void YomNative::resetAchievements() {
    if (requireSignIn()) phone_.gameCentre->resetAchievements();
}

}  // namespace kibbo
