/*
 * Keeps delayed calls sorted by due time and then serial, so the next one is at the front, and
 * steps the time from call to call.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace engine {

CallId Clock::callLater(const Owner& owner, double delayMs, std::function<void()> function) {
    const CallId id{now_ + (delayMs > 1 ? delayMs : 1), ++lastSerial_};
    calls_.emplace(id, Call{owner.life(), std::move(function)});
    return id;
}

std::optional<double> Clock::nextDue() const {
    if (calls_.empty()) return std::nullopt;
    return calls_.begin()->first.due;
}

void Clock::runUntil(double timeMs) {
    while (!calls_.empty() && calls_.begin()->first.due <= timeMs) {
        const Dispatch dispatch;
        // Taken out before it runs, so the function may freely add, cancel or clear calls.
        const auto next = calls_.extract(calls_.begin());
        now_ = next.key().due;
        if (!next.mapped().life.expired()) next.mapped().function();
    }
    now_ = std::max(now_, timeMs);
}

}  // namespace engine
