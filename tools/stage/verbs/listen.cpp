#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/runtime.h"
#include "platform/native/mixer.h"
#include "stage/script/playthrough.h"
#include "stage/verbs/setup.h"

namespace stage {
namespace {

/// An entry without a walkthrough is listened to for this long.
constexpr double IDLE_SECONDS = 10;
/// What the desktop's loudspeaker asks for at a time.
constexpr int PORTION = 1024;
/// The sounds that are still ringing when the walkthrough ends are heard out for this long.
constexpr int TAIL_SAMPLES = 2 * platform::Mixer::SAMPLE_RATE;
/// The mixer is timed on this many replays of the same calls, and the median is shown.
constexpr int REPLAYS = 5;

/// An output that plays nothing and writes down each call, with the sample at which it came.
class Log : public engine::AudioOutput {
public:
    enum class Kind { start, setGains, stop };
    struct Call {
        long sample;
        Kind kind;
        engine::Voice voice;
    };

    void start(const engine::Voice& voice) override { note(Kind::start, voice); }
    void setGains(engine::VoiceId id, engine::Gains gains) override {
        note(Kind::setGains, {.id = id, .gains = gains});
    }
    void stop(engine::VoiceId id) override { note(Kind::stop, {.id = id}); }

    std::vector<Call> calls;

private:
    void note(Kind kind, const engine::Voice& voice) {
        const double seconds = (engine::now() - engine::Clock::START_MS) / 1000;
        calls.push_back({std::lround(seconds * platform::Mixer::SAMPLE_RATE), kind, voice});
    }
};

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Replay {
    std::vector<platform::StereoSample> samples;
    /// Milliseconds of the game's thread, in the calls, and of the audio thread, in `mix`.
    double callsMs = 0;
    double mixMs = 0;
};

/// Plays the calls into a fresh mixer as a loudspeaker would: each portion is mixed after the calls that came
/// before it.
Replay replay(Setup& setup, const std::vector<Log::Call>& calls) {
    platform::Mixer mixer(setup.native.assets);
    Replay result;
    const long end = (calls.empty() ? 0 : calls.back().sample) + TAIL_SAMPLES;
    result.samples.resize((end + PORTION - 1) / PORTION * PORTION);
    auto call = calls.begin();
    for (long at = 0; at < end; at += PORTION) {
        const Clock::time_point callsStart = Clock::now();
        for (; call != calls.end() && call->sample <= at; ++call) {
            switch (call->kind) {
                case Log::Kind::start: mixer.start(call->voice); break;
                case Log::Kind::setGains: mixer.setGains(call->voice.id, call->voice.gains); break;
                case Log::Kind::stop: mixer.stop(call->voice.id); break;
            }
        }
        const Clock::time_point mixStart = Clock::now();
        result.callsMs += std::chrono::duration<double, std::milli>(mixStart - callsStart).count();
        mixer.mix(std::span(result.samples).subspan(at, PORTION));
        result.mixMs += msSince(mixStart);
    }
    return result;
}

std::vector<Log::Call> callsOf(Setup& setup, int entry) {
    const bool scripted = setup.walkthroughFile(entry).has_value();
    const Script script = scripted ? setup.walkthroughOf(entry) : Script{};
    setup.launch.build.entry = entry;
    Log log;
    Run run(setup, &log);
    playEntry(run.player(), script, scripted ? std::nullopt : std::optional(IDLE_SECONDS));
    return log.calls;
}

double medianOf(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

int listen(const Options& options) {
    Setup setup(options);
    const std::vector<int> entries = setup.entries();
    if (entries.empty()) throw std::runtime_error("this part has no levels to listen to");
    std::ofstream out;
    if (!options.out.empty()) {
        out.open(options.out, std::ios::binary);
        if (!out) throw std::runtime_error("cannot write " + options.out);
    }
    std::puts("entry  seconds  voices  calls ms    mix ms  mix % of a core");
    for (const int entry : entries) {
        const std::vector<Log::Call> calls = callsOf(setup, entry);
        std::vector<double> callsMs;
        std::vector<double> mixMs;
        double seconds = 0;
        for (int count = 0; count < REPLAYS; ++count) {
            const Replay result = replay(setup, calls);
            callsMs.push_back(result.callsMs);
            mixMs.push_back(result.mixMs);
            seconds = double(result.samples.size()) / platform::Mixer::SAMPLE_RATE;
            if (count > 0 || !out.is_open()) continue;
            out.write(reinterpret_cast<const char*>(result.samples.data()),
                      std::streamsize(result.samples.size() * sizeof(platform::StereoSample)));
        }
        const auto voices = std::count_if(calls.begin(), calls.end(),
                                          [](const Log::Call& call) { return call.kind == Log::Kind::start; });
        std::printf("%5d %8.1f %7td %9.2f %9.2f %16.3f\n", entry, seconds, voices, medianOf(callsMs), medianOf(mixMs),
                    medianOf(mixMs) / seconds / 10);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace stage
