#pragma once

#include <optional>
#include <string>

namespace kibbo {

/// The services that count players and levels. This base sends nothing anywhere; a publisher's build derives its own.
/// A call that throws is ignored.
class Analytics {
public:
    virtual ~Analytics() = default;

    // The visit counter.
    virtual void countVisit(const std::string& /*counterId*/) {}

    // The web analytics tracker.
    virtual void openWebTracker(const std::string& /*accountId*/) {}
    virtual void trackPageview(const std::string& /*page*/) {}
    virtual void trackEvent(const std::string& /*category*/, const std::string& /*action*/) {}

    // The game tracker.
    virtual void beginGame() {}
    virtual void beginLevel(int /*levelFrame*/) {}
    virtual void endLevel(std::optional<int> /*seconds*/, const std::string& /*reason*/) {}
    virtual void alert(const std::string& /*text*/) {}
};

}  // namespace kibbo
