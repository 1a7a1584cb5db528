#pragma once

#include <functional>
#include <string>

#include "engine/display/input_events.h"

namespace kibbo {

class Game;
class MumboApi;

/// Tells the analytics and the sponsor's portal how the game goes. No failure of theirs reaches the player.
class Tracking {
public:
    explicit Tracking(Game& game);

    /// The steps of the game's set-up, in their order.
    void startAnalytics();
    void startPelk();
    void startGameTracker();

    /// For the first attempt at an entry that is no comic.
    void trackLevelStart();
    /// `seconds` count from the start of the first attempt.
    void trackLevelGood(int seconds);
    /// A death, or else the replay button.
    void trackLevelBad(bool isDeath);
    void trackGameEnd();

    /// Calls "GamesAPI.<name>" of the hosting page, in builds for that portal.
    void trackWuzzle(const std::string& name);
    void trackTraskBtn(const engine::DisplayObject& object, const std::string& kind = "btn");
    void alert(const std::string& text);
    void MumboLog(const std::string& text);

    /// In a portal's test build the keys 1 to 3 submit its awards.
    void onAwardKey(const engine::KeyboardEvent& event);

    /// For the Mumbo portal's service to call.
    void onMumboBannerStarted();
    void onMumboBannerClosed();
    void onMumboNotLoaded() { mumboApiNotLoaded = true; }

    MumboApi* const MumboAPI;                 ///< null unless the build connects that portal
    std::function<void()> MumboAfterAdsFunc;  ///< run once, when its banner closes
    bool mumboApiNotLoaded = false;

private:
    void submitAward(int number);
    void trackHollinScore(int seconds);
    void trackDroviaScore(bool isWin);

    Game& game_;
};

}  // namespace kibbo
