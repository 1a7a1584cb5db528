/*
 * Keeps at most one call waiting on the clock, and its id doubles as the sign that the timer is
 * running.
 */
#include "engine/time/timer.h"

#include "engine/runtime.h"

namespace engine {

void Timer::start() {
    if (!call_) call_ = runtime().clock.callLater(*this, delayMs_, [this] { fire(); });
}

void Timer::stop() {
    if (call_) runtime().clock.cancel(*call_);
    call_.reset();
}

void Timer::restart() {
    stop();
    start();
}

void Timer::setDelay(double delayMs) {
    delayMs_ = delayMs;
    if (running()) restart();
}

void Timer::fire() {
    call_.reset();
    // The next round is booked before the tick, so the handler can stop it or change the delay.
    if (mode_ == REPEAT) start();
    const std::function<void()> onTick = onTick_;  // it may destroy this timer
    onTick();
}

}  // namespace engine
