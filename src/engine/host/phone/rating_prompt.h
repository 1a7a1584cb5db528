#pragma once

#include <string>

#include "engine/host/phone/extension.h"

namespace engine {

enum class RatingNotice { rateChosen, laterChosen, neverChosen, networkUnavailable, promptShown };

struct RatingTexts {
    std::string title;
    std::string message;
    std::string rate;
    std::string later;
    std::string never;
};

/// Asks the player, after some launches, to rate the app in its store. It keeps its own counts and answers.
class RatingPrompt : public Extension<Notice<RatingNotice>> {
public:
    virtual bool isSupported() { return false; }
    virtual std::string version() { return {}; }
    virtual void create(const std::string& /*appId*/, const RatingTexts&, int /*launchesBeforePrompt*/) {}

    virtual bool hasPlatformView() { return false; }
    virtual void usePlatformView() {}
    virtual void useAmazonStore() {}
    virtual void useInlineStoreView(bool /*on*/) {}

    virtual void countLaunch() {}
    virtual void countEvent() {}
    virtual bool didRateThisVersion() { return false; }
    virtual bool areConditionsMet() { return false; }

    virtual void showPrompt(const std::string& /*title*/, const std::string& /*message*/) {}
    virtual void showRatingsPage() {}
};

}  // namespace engine
