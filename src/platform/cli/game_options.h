#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/app/build_options.h"
#include "platform/common/viewport.h"

namespace CLI {
class App;
}

namespace platform {

/// The exit status after a bad argument or file.
inline constexpr int BAD_INPUT = 2;

/// The options that `kibbo` and `kibbo-stage` share.
struct GameOptions {
    /// Declares the options on a command; parsing it fills the fields.
    void declareOn(CLI::App& command);

    /// Reads the settings file, and throws when it is bad.
    kibbo::BuildOptions build() const;

    int part = kibbo::BuildOptions{}.partNo;
    std::string layout = "web";
    std::optional<Size> size;
    bool develop = false;
    std::string settingsFile;
    std::string saveDir;
};

/// Parses the command line and gives the status of `run`. It answers --help, and turns a bad argument or an exception
/// into one line on stderr and `BAD_INPUT`.
int runProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run);

}  // namespace platform
