#pragma once

#include <string>

#include "engine/host/phone/extension.h"

namespace engine {

class Stage;

struct GameCentreNotice {
    enum class Kind {
        signInSucceeded,
        signInFailed,
        achievementsViewOpened,
        achievementsViewClosed,
        leaderboardViewOpened,
        leaderboardViewClosed,
        achievementReported,
        achievementReportFailed,
        achievementsReset,
        achievementsResetFailed,
        scoreReported,
        scoreReportFailed,
    };

    Kind kind;
    std::string id;  ///< of the achievement or the leaderboard
    int score = 0;
    std::string message;  ///< of a failure
    int errorNumber = 0;
};

/// The platform's leaderboards and achievements.
class GameCentre : public Extension<GameCentreNotice> {
public:
    struct Player {
        std::string alias;
        std::string id;
        bool isUnderage = false;
    };

    virtual bool isSupported() { return false; }
    virtual void create(Stage&) {}
    /// Whether this version of the system has a game centre.
    virtual bool isAvailable() { return false; }

    virtual void signIn() { announce({.kind = GameCentreNotice::Kind::signInFailed, .message = "unsupported"}); }
    virtual bool isSignedIn() { return false; }
    virtual void showDeferredSignIn() {}
    virtual Player player() { return {}; }

    virtual void reportScore(const std::string& /*leaderboard*/, int /*score*/) {}
    virtual void reportAchievement(const std::string& /*id*/, double /*percentComplete*/) {}
    virtual void showLeaderboard(const std::string& /*leaderboard*/) {}
    virtual void showAchievements() {}
    virtual void resetAchievements() {}
};

}  // namespace engine
