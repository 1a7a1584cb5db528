#pragma once

#include <functional>
#include <optional>

#include "game/frame/base.h"

namespace kibbo {

class WorkZone;

/// The way from a won or lost attempt to the next screen: the wait, then the rating prompt or an advert, if one is due.
class LevelEnd : public Owner {
public:
    explicit LevelEnd(WorkZone& level) : level_(level) {}

    /// Without a delay: the usual wait for the attempt's outcome.
    void wait(std::optional<double> delayMs);

    /// The continuation that follows the wait.
    void proceed();

    /// Restarts the attempt, after an interstitial when one is due.
    void replay();

    /// The player has left the attempt: a window or an advert that is still open no longer leads anywhere.
    void abandon() { *abandoned_ = true; }

private:
    using Continuation = std::function<void()>;

    /// When the phone layout last asked for an interstitial.
    static inline PerRun<double> timePrevAds;

    static bool mayShowInterstitial();
    static void showInterstitial(Continuation then);
    void showPortalAd(const Continuation& next);

    /// It may be called when the level has already been taken off the stage for an advert.
    Continuation showNewScreen() const;

    WorkZone& level_;
    std::shared_ptr<bool> abandoned_ = std::make_shared<bool>(false);
    Timer timerBeforeNext{0, [this] { proceed(); }, Timer::ONCE};
};

}  // namespace kibbo
