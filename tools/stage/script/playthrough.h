#pragma once

#include <functional>

#include "stage/script/player.h"

namespace stage {

/// How a play came out.
struct Verdict {
    Outcome outcome = Outcome::Undecided;
    int entry = 0;
    /// Of game time, from the start of the run.
    double seconds = 0;
    /// The step that failed, if one did, and where the heroes were when the play was not won.
    std::string trouble;

    /// Begins "won", "lost" or "undecided".
    std::string summary() const;
};

/// Plays a script and then nothing, until an attempt is decided or the run is `seconds` old. Without `seconds` it
/// waits as long after the script as a comic can last.
Verdict playEntry(Player& player, const Script& script, std::optional<double> seconds);

/// Plays a script to its end, through any number of attempts, and then nothing until the run is `seconds` old. The
/// verdict is on the last attempt that was decided.
Verdict playFreely(Player& player, const Script& script, std::optional<double> seconds);

/// Plays from the loading screen through the menu and every entry back to the menu; won only if all of that is done.
/// `onEntry` hears of each entry that is won.
Verdict playPart(Player& player, const std::function<Script(int entry)>& walkthroughOf, std::optional<double> seconds,
                 const std::function<void(const Verdict&)>& onEntry);

}  // namespace stage
