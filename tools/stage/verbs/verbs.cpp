/*
 * Declares the verbs that run the game and ties each to its function. All of them write into one
 * shared Options object: add() binds what the verbs have in common, and the helpers bind the rest.
 * The parser fills that object and then calls back the chosen verb, whose result goes into
 * `status`. A field can thus serve several verbs, as `seconds` does for play, shot and monkey, but
 * its default is the same for all.
 */
#include "stage/verbs/verbs.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "stage/verbs/options.h"

namespace stage {
namespace {

constexpr double MOST_SECONDS = 1e6;

// Reads "1-10" as 1, a dash and 10. The numbers are signed so that a minus sign shows up as a
// negative value and is refused; read as unsigned it would wrap round to a huge seed.
Options::SeedRange parseSeeds(const std::string& text) {
    std::istringstream in(text);
    long long first = 0;
    long long last = 0;
    char dash = 0;
    in >> first >> dash >> last;
    // Reading the last number of "1-10" runs into the end of the text and sets eof. In "1-10x" the
    // x stops it before that, so the range is refused. "5" fails for want of a dash, and "10-1"
    // because it runs backwards.
    if (in.fail() || !in.eof() || dash != '-' || first < 0 || last < first) {
        throw CLI::ValidationError("--seeds", "expected a range such as 1-10, not '" + text + "'");
    }
    return {std::uint64_t(first), std::uint64_t(last)};
}

// The field stays empty when the option is not given, which lets a verb choose its own default.
// The option is returned so that the caller can add to it, as monkey does with required(). The
// empty description keeps the range out of the help text.
CLI::Option* addSeconds(CLI::App& verb, const std::string& name, Options& options, const std::string& help) {
    return verb.add_option(name, options.seconds, help)
        ->check(CLI::Range(0.0, MOST_SECONDS).description(""))
        ->type_name("SECONDS");
}

void addScript(CLI::App& verb, Options& options, const std::string& help) {
    verb.add_option("--script", options.scriptFile, help)->type_name("FILE");
    verb.add_flag("--sloppy", options.sloppy, "Miss by up to 3 px and be up to 150 ms late, by the seed");
}

void declarePlay(CLI::App& verb, Options& options) {
    addScript(verb, options, "Play this instead of the walkthrough");
    addSeconds(verb, "--seconds", options, "Stop when the run is this old");
    // These two options are kept at hand because --seeds has to name them below. Each run of a
    // range would open the same trace file and number its pictures from 0001 again, writing over
    // those of the run before.
    CLI::Option* trace =
        verb.add_option("--trace", options.traceFile, "Write 'frame tag x y state' for each hero and frame");
    CLI::Option* film = verb.add_option("--film", options.filmDir, "Write a PNG for each second");
    verb.add_flag("--shapes", options.shapes, "Draw the bodies over the film's art");
    // excludes() looks up "--seed" and "--save-dir" by name, so both must already be declared on
    // the verb. They are, since add() has run before this function gets the verb.
    verb.add_option_function<std::string>(
            "--seeds", [&options](const std::string& text) { options.seeds = parseSeeds(text); },
            "Play once with each seed; 9 wins in 10 count as won")
        ->type_name("A-B")
        ->excludes(trace->type_name("FILE"), film->type_name("DIR"), "--seed", "--save-dir");
}

void declareShot(CLI::App& verb, Options& options) {
    verb.add_option("--out", options.out, "The picture to write")->type_name("PNG")->required();
    // The same field as --seconds elsewhere, under a name that suits a picture.
    addSeconds(verb, "--at", options, "The age of the run (default: the script's end, or 2)");
    addScript(verb, options, "Play this first");
    verb.add_flag("--shapes", options.shapes, "Draw the bodies over the art");
}

}  // namespace

void addGameVerbs(CLI::App& app, int& status) {
    // Parsing starts after this function has returned. The callbacks hold shared pointers, which
    // keep alive the object that the declared options write to.
    const auto options = std::make_shared<Options>();
    const auto add = [&](const std::string& name, int (*run)(const Options&), const std::string& help) -> CLI::App& {
        CLI::App& verb = *app.add_subcommand(name, help);
        options->game.declareOn(verb);
        verb.add_option("--entry", options->entry, "Start at this entry of the part, not at the loading screen");
        verb.add_option("--seed", options->seed, "Decides all chance (default: 1)");
        verb.add_option("--level", options->levelFile, "Play this level file in the place of an entry")
            ->type_name("FILE");
        // `options` and `run` are copied, but `status` is a reference to the caller's variable,
        // which must still exist during the parse. The values are read only when the callback
        // runs, after the verb's own arguments are in.
        verb.callback([options, run, &status] { status = run(*options); });
        return verb;
    };

    add("list", list, "Show the entries of a part: number, kind, backFrame, title");
    declarePlay(add("play", play, "Play an entry's walkthrough, or a whole part"), *options);
    declareShot(add("shot", shot, "Take one picture"), *options);
    CLI::App& monkeyVerb = add("monkey", monkey, "Click, drag and press keys at random, and see that nothing breaks");
    // Being required, the value is always set by the time monkey() reads it without a check.
    addSeconds(monkeyVerb, "--seconds", *options, "For how long")->required();
    // The lower limit of 0.01 keeps the time between two moments above zero.
    add("disturb", disturb, "Restart, leave, pause and lose the focus all along the walkthroughs")
        .add_option("--every", options->everySeconds, "The time between two such moments (default: 1)")
        ->check(CLI::Range(0.01, MOST_SECONDS).description(""))
        ->type_name("SECONDS");
    add("check", check, "See that every tag, clip and sound that is named exists, and that no asset is unused");
    add("bench", bench, "Measure what a frame costs in each entry");
    add("memory", memory, "Measure the heap over restarts of an entry, or over passes through the part");
    add("listen", listen, "Mix the sound of each entry's walkthrough, and measure what the mixer costs")
        .add_option("--out", options->out, "Write the samples here, as 32-bit floats, left and right in turn")
        ->type_name("FILE");
}

}  // namespace stage
