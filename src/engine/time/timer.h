#pragma once

#include <functional>
#include <optional>

#include "engine/time/clock.h"

namespace engine {

/// A timer that is a member of whatever it serves, and stops with it:
/// `Timer boredTimer_{4000, [this] { onBored(); }, Timer::ONCE};`. It goes on while the frame rate is 0.
class Timer : public Owner {
public:
    enum Mode { REPEAT, ONCE };

    Timer(double delayMs, std::function<void()> onTick, Mode mode = REPEAT)
        : delayMs_(delayMs), onTick_(std::move(onTick)), mode_(mode) {}

    /// Begins a whole delay, unless it is running already.
    void start();
    void stop();
    void restart();
    void setRunning(bool on) { on ? start() : stop(); }
    bool running() const { return call_.has_value(); }

    double delay() const { return delayMs_; }

    /// A running timer begins the new delay afresh.
    void setDelay(double delayMs);

private:
    void fire();

    double delayMs_;
    std::function<void()> onTick_;
    Mode mode_;
    std::optional<CallId> call_;
};

}  // namespace engine
