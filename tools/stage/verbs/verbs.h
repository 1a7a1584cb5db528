#pragma once

namespace CLI {
class App;
}

namespace stage {

/// Adds the verbs that run the game. The one that is chosen runs while the command line is parsed, and leaves the
/// program's exit status in `status`.
void addGameVerbs(CLI::App& app, int& status);

}  // namespace stage
