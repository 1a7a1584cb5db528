#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/object.h"

namespace engine {

/// Names a delayed call, for cancelling it. The default names none.
struct CallId {
    double due = 0;
    std::uint64_t serial = 0;

    friend auto operator<=>(const CallId&, const CallId&) = default;
};

/// The one source of time, in milliseconds, and the calls that wait on it. Only the runtime moves it.
class Clock {
public:
    /// Like a wall clock it starts long after 0, so that 0 can stand for "long ago".
    static constexpr double START_MS = 1e7;

    double now() const { return now_; }

    /// Calls the function once, at least 1 ms from now, unless its owner has died. Equal times run in call order.
    CallId callLater(const Owner& owner, double delayMs, std::function<void()> function);

    /// Harmless for a call that has run.
    void cancel(CallId id) { calls_.erase(id); }

    std::optional<double> nextDue() const;

    /// Runs every call that is due up to that time, each at its own time and in a dispatch of its own.
    void runUntil(double timeMs);

    void clear() { calls_.clear(); }

private:
    struct Call {
        Life life;
        std::function<void()> function;
    };

    double now_ = START_MS;
    std::uint64_t lastSerial_ = 0;
    std::map<CallId, Call> calls_;
};

}  // namespace engine
