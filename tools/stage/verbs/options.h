#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/cli/game_options.h"

namespace stage {

/// The command line of the verbs that run the game. Each verb declares the options that it reads.
struct Options {
    struct SeedRange {
        std::uint64_t first;
        std::uint64_t last;
    };

    platform::GameOptions game;
    std::optional<int> entry;
    std::uint64_t seed = 1;
    std::string levelFile;

    std::string scriptFile;
    bool sloppy = false;
    /// Of game time.
    std::optional<double> seconds;
    std::optional<SeedRange> seeds;
    std::string traceFile;
    std::string filmDir;
    std::string out;
    bool shapes = false;
    double everySeconds = 1;
};

/// Each gives the exit status, and throws for a bad argument or file.
int list(const Options& options);
int play(const Options& options);
int shot(const Options& options);
int monkey(const Options& options);
int disturb(const Options& options);
int check(const Options& options);
int bench(const Options& options);
int memory(const Options& options);
int listen(const Options& options);

}  // namespace stage
