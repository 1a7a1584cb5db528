/*
 * Plays one run, or one for each seed of a range, and turns the result into the exit status.
 * playOnce() builds a new Run and a Recorder, hooks the recorder to the player's tick and lets
 * playScripts() choose between the given script, the entry's walkthrough and the whole part. A
 * single run must be won for status 0, a range of seeds in at least nine cases of ten.
 */
#include <fstream>
#include <iomanip>
#include <sstream>

#include "stage/script/finder.h"
#include "stage/script/playthrough.h"
#include "stage/verbs/setup.h"

namespace stage {
namespace {

/// Writes the trace and the film of a run.
class Recorder {
public:
    Recorder(Run& run, const Options& options) : run_(run), filmDir_(options.filmDir) {
        if (!options.traceFile.empty()) {
            trace_.open(options.traceFile);
            if (!trace_) throw std::runtime_error("cannot write " + options.traceFile);
            trace_ << std::fixed << std::setprecision(2);
        }
    }

    void record() {
        const std::uint64_t frame = run_.runtime().frameCount();
        // Several ticks may fall within one frame. The exchange stores the current number and
        // gives the former one, so a frame's heroes are written once.
        if (trace_.is_open() && std::exchange(tracedFrame_, frame) != frame) traceHeroes();
        // The count of pictures sets the time of the next: the first is due at 1 s, the second at
        // 2 s. After a longer jump of the clock each call takes one picture until the count has
        // caught up.
        if (engine::now() >= engine::Clock::START_MS + 1000.0 * (pictures_ + 1)) takePicture();
    }

    void takePicture() {
        std::ostringstream name;
        name << std::setfill('0') << std::setw(4) << ++pictures_ << ".png";
        // The count has gone up even when there is no folder to write to, which keeps the test in
        // record() moving on.
        if (!filmDir_.empty()) run_.savePng(filmDir_ / name.str());
    }

private:
    void traceHeroes() {
        for (engine::DisplayObject* hero : heroes()) {
            const engine::Point at = positionOf(*hero);
            trace_ << tracedFrame_ << ' ' << tagOf(*hero) << ' ' << at.x << ' ' << at.y << ' ' << stateOf(*hero)
                   << '\n';
        }
    }

    Run& run_;
    std::ofstream trace_;
    std::uint64_t tracedFrame_ = 0;
    std::filesystem::path filmDir_;
    int pictures_ = 0;
};

Verdict playScripts(const Setup& setup, Player& player) {
    const Options& options = setup.options;
    const std::optional<int> entry = setup.launch.build.entry;
    if (setup.script) {
        const Script& script = *setup.script;
        return entry ? playEntry(player, script, options.seconds) : playFreely(player, script, options.seconds);
    }
    if (entry) return playEntry(player, setup.walkthroughOf(*entry), options.seconds);
    return playPart(
        player, [&](int number) { return setup.walkthroughOf(number); }, options.seconds,
        [&](const Verdict& verdict) {
            // With a range of seeds playSeeds() prints one line for each run, and these would come
            // between them.
            if (!options.seeds) std::cout << "entry " << verdict.entry << " is won" << std::endl;
        });
}

Verdict playOnce(Setup& setup) {
    Run run(setup);
    Recorder recorder(run, setup.options);
    run.player().onTick = [&] { recorder.record(); };
    const Verdict verdict = playScripts(setup, run.player());
    // The end of a run seldom falls on a full second, so its final state gets a picture of its
    // own.
    recorder.takePicture();
    return verdict;
}

int playSeeds(Setup& setup, Options::SeedRange seeds) {
    std::uint64_t wins = 0;
    // Each Run reads the seed from the launch data when it is built, so the seed must be set
    // before playOnce(). Files are read once, in the Setup that all the runs share.
    for (setup.launch.seed = seeds.first; setup.launch.seed <= seeds.last; ++setup.launch.seed) {
        const Verdict verdict = playOnce(setup);
        wins += verdict.outcome == Outcome::Won;
        std::cout << "seed " << setup.launch.seed << ": " << verdict.summary() << '\n' << verdict.trouble << std::flush;
    }
    const std::uint64_t tries = seeds.last - seeds.first + 1;
    // Whole numbers avoid rounding: of 15 tries 14 must be won, since 140 reaches 135 and 130 does
    // not.
    const bool enough = wins * 10 >= tries * 9;
    std::cout << (enough ? "won " : "lost too often: won only ") << wins << " of " << tries << " seeds\n";
    return enough ? 0 : 1;
}

}  // namespace

int play(const Options& options) {
    Setup setup(options);
    if (options.seeds) return playSeeds(setup, *options.seeds);
    const Verdict verdict = playOnce(setup);
    std::cout << verdict.trouble << verdict.summary() << '\n';
    return verdict.outcome == Outcome::Won ? 0 : 1;
}

}  // namespace stage
