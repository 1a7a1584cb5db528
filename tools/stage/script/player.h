#pragma once

#include <functional>
#include <iostream>

#include "engine/time/random.h"
#include "stage/script/judge.h"

namespace stage {

/// A step that could not be done. The message begins "name:line: ".
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays scripts on the running game, which it changes through pointer and key events alone. It also moves time.
class Player {
public:
    /// With a seed the player is sloppy: a little late, and a little off the mark.
    explicit Player(std::optional<std::uint64_t> sloppySeed = std::nullopt);

    /// Ends early when `stopWhen` says so. Throws `StepFailure`.
    void play(const Script& script);

    /// Does nothing for a time, or until `stopWhen` says so.
    void wait(double seconds);
    void waitFrame();

    Outcome outcome() const { return judge_.outcome(); }
    bool holds(const Condition& condition) { return judge_.holds(condition); }

    /// Called whenever time has passed, which it does by a frame at most.
    std::function<void()> onTick;
    /// Asked after `onTick`.
    std::function<bool()> stopWhen;
    /// Where `print` writes.
    std::ostream* log = &std::cout;

private:
    void run(const std::vector<Step>& steps);
    void run(const Step& step);
    void act(const Step& step);
    void click(const Step& step, int times);
    void stroke(const Step& step);
    void loop(const Step& step);
    void print(const Step& step) const;
    [[noreturn]] void fail(const Step& step, const std::string& reason) const;

    /// Waits for the target to be there, and gives its place in design pixels.
    engine::Point await(const Step& step, const Target& target);
    /// Brings the pointer to the target as a hand would, and gives the point of the stage at which to press.
    engine::Point approach(const Step& step);
    engine::Point slip();

    void pass(double ms);
    void passFrame();
    void tick();

    Judge judge_;
    std::optional<engine::Random> sloppiness_;
    std::string scriptName_;
};

}  // namespace stage
