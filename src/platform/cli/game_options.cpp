/*
 * Turns the command line into the fields of `GameOptions`, and those into the game's build
 * options. `declareOn` ties the options to the fields and the parsing in `runProgram` fills them,
 * so `build` gives the user's choices only after that. Errors from parsing and from `run` end in
 * the same handlers.
 */
#include "platform/cli/game_options.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

namespace platform {
namespace {

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;

Size parseSize(const std::string& text) {
    std::istringstream in(text);
    Size size;
    char by = 0;
    in >> size.width >> by >> size.height;
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // The text must end right after the height: 800x600 passes, while 800x600px leaves letters
    // unread and fails.
    if (in.fail() || !in.eof() || by != 'x' || shorter < SMALLEST_SIDE || longer > LARGEST_SIDE) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192, not '" + text + "'");
    }
    return size;
}

}  // namespace

void GameOptions::declareOn(CLI::App& command) {
    // The options write into this object, so it must stay in place until the command is parsed.
    command.add_option("--part", part, "The part of the series (default: 4, Osmir)")
        ->check(CLI::Range(1, kibbo::PART_COUNT));
    command.add_option("--layout", layout, "web (the default) or phone")->check(CLI::IsMember({"web", "phone"}));
    command
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = parseSize(text); }, "The size of the picture in pixels")
        ->type_name("WxH");
    command.add_flag("--develop", develop, "Developer mode: every entry, and the level editor");
    command.add_option("--settings", settingsFile, "A publisher's addresses, ids and branding")->type_name("FILE");
    command.add_option("--save-dir", saveDir, "Where progress is kept")->type_name("DIR");
}

kibbo::BuildOptions GameOptions::build() const {
    kibbo::BuildOptions options;
    options.partNo = part;
    options.isWebLayout = layout == "web";
    options.isDevelop = develop;
    if (!settingsFile.empty()) options.settings = kibbo::readSettingsFile(settingsFile);
    return options;
}

int runProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run) {
    try {
        program.parse(argc, argv);
        return run();
    } catch (const CLI::Success& help) {
        // A request for help is an exception too, derived from std::exception, so its handler must
        // come first.
        return program.exit(help);
    } catch (const std::exception& error) {
        std::cerr << program.get_name() << ": " << error.what() << '\n';
        return BAD_INPUT;
    }
}

}  // namespace platform
