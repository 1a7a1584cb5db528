#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "game/level/work_zone.h"
#include "stage/script/playthrough.h"
#include "stage/verbs/setup.h"

namespace stage {
namespace {

/// An entry without a walkthrough is watched for this long.
constexpr double IDLE_SECONDS = 10;
constexpr double SECONDS_BEFORE_RESTART = 3;
constexpr int FLOOR_TRIES = 200;

class Stopwatch {
public:
    /// Milliseconds since the previous lap.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(start_, now)).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

double medianOf(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

/// What no way of drawing a whole frame can beat: copying one, in milliseconds, as often as it was tried.
std::vector<double> floorsOf(const platform::CairoSurface& frame) {
    // Called through a volatile pointer, or the compiler would drop copies that nobody reads.
    void* (*volatile copy)(void*, const void*, std::size_t) = std::memcpy;
    std::vector<std::uint32_t> target(frame.pixels().size());
    std::vector<double> times;
    for (Stopwatch watch; times.size() < FLOOR_TRIES; times.push_back(watch.lap())) {
        copy(target.data(), frame.pixels().data(), frame.pixels().size_bytes());
    }
    return times;
}

/// The first text loads the fonts. The real program has that behind it when its loading screen shows.
void startUp(Setup& setup) {
    setup.launch.build.entry.reset();
    Run(setup).draw();
}

/// From the key to the picture of the new attempt; 0 for an entry that the key does not restart.
double restartMs(Setup& setup) {
    Run run(setup);
    run.player().onTick = [&] { run.draw(); };
    run.player().wait(SECONDS_BEFORE_RESTART);
    const engine::Watch<kibbo::WorkZone> attempt = kibbo::WorkZone::iAm;
    const Script key = parseScript("key r", "a restart");
    Stopwatch watch;
    run.player().play(key);
    run.draw();
    const double ms = watch.lap();
    return attempt.get() == kibbo::WorkZone::iAm ? 0 : ms;
}

struct Figures {
    double openMs = 0;
    std::vector<double> frames;  ///< milliseconds
    std::vector<double> floors;  ///< milliseconds
    double logicSpeed = 0;       ///< in times real time
};

Figures playThrough(Setup& setup, int entry) {
    const bool scripted = setup.walkthroughFile(entry).has_value();
    const Script script = scripted ? setup.walkthroughOf(entry) : Script{};
    setup.launch.build.entry = entry;

    Stopwatch watch;
    Run run(setup);
    run.draw();
    const double openMs = watch.lap();

    std::vector<double> frames;
    double logicMs = 0;
    double pendingMs = 0;
    std::uint64_t drawn = 0;
    run.player().onTick = [&] {
        const double stepMs = watch.lap();
        logicMs += stepMs;
        pendingMs += stepMs;
        // The frame that ends a comic also opens the next entry, which has a line of its own.
        if (std::exchange(drawn, run.runtime().frameCount()) == run.runtime().frameCount() || entryNumber() != entry)
            return;
        run.draw();
        frames.push_back(std::exchange(pendingMs, 0) + watch.lap());
    };
    const Verdict verdict = playEntry(run.player(), script, scripted ? std::nullopt : std::optional(IDLE_SECONDS));
    if (frames.empty()) throw std::runtime_error("entry " + std::to_string(entry) + " showed no frame");

    return {openMs, frames, floorsOf(run.draw()), verdict.seconds * 1000 / logicMs};
}

/// Prints the entry's line, and gives its median frame. The copies that make the floor are added to `floors`.
double measure(Setup& setup, int entry, std::vector<double>& floors) {
    const auto [openMs, frames, floorTimes, logicSpeed] = playThrough(setup, entry);
    const double medianMs = medianOf(frames);
    std::printf("%5d %7zu %8.1f %10.1f %9.2f %8.1f %8.3f %11.0f\n", entry, frames.size(), openMs, restartMs(setup),
                medianMs, *std::max_element(frames.begin(), frames.end()), medianOf(floorTimes), logicSpeed);
    std::fflush(stdout);
    floors.insert(floors.end(), floorTimes.begin(), floorTimes.end());
    return medianMs;
}

}  // namespace

int bench(const Options& options) {
    Setup setup(options);
    const std::vector<int> entries = setup.entries();
    if (entries.empty()) throw std::runtime_error("this part has no levels to measure");
    startUp(setup);
    std::puts("entry  frames  open ms restart ms median ms worst ms floor ms logic speed");
    // The floor is the machine's, so it is taken over the whole run: after each entry, to see the same machine.
    std::vector<double> floors;
    std::pair<double, int> worst{0, 0};
    for (const int entry : entries) worst = std::max(worst, {measure(setup, entry, floors), entry});
    const double floorMs = medianOf(floors);
    std::printf("floor %.3f ms; worst median %.2f ms, in entry %d\n", floorMs, worst.first, worst.second);
    std::printf("frame/floor %.2f\n", worst.first / floorMs);
    return 0;
}

}  // namespace stage
