/*
 * Plays scripts through a Player and reports how each play came out as a Verdict. A failed step is
 * caught in one helper and becomes text in the verdict, so callers get a value and not a
 * StepFailure. The play functions lend the player a stopWhen callback that refers to their own
 * locals, and take it back before they return a verdict. Time limits count from the start of the
 * run, not of the entry.
 */
#include "stage/script/playthrough.h"

#include <iomanip>
#include <sstream>

#include "engine/runtime.h"
#include "stage/script/finder.h"

namespace stage {
namespace {

constexpr double AFTERMATH_SECONDS = 60;
constexpr double BETWEEN_ENTRIES_SECONDS = 15;

// The first two `until` lines name no limit, so the parser gives each its default of 30 seconds.
constexpr std::string_view OPENING = R"(until screen = menu
    until QuorvelPreloader gone
    wait 1
    click play_btn
    until screen = level within 5)";

double age() {
    return (engine::now() - engine::Clock::START_MS) / 1000;
}

bool isOver(std::optional<double> seconds) {
    return seconds && age() >= *seconds;
}

/// Gives the failure's message, or nothing.
std::string attempt(Player& player, const Script& script) {
    try {
        player.play(script);
        return {};
    } catch (const StepFailure& failure) {
        // The line break keeps the result from being empty, which would mean success, and lets the
        // heroes' lines follow.
        return failure.what() + std::string("\n");
    }
}

std::string whereTheHeroesAre() {
    std::string lines;
    for (engine::DisplayObject* hero : heroes()) lines += "  " + describe(*hero) + "\n";
    return lines.empty() ? lines : "the heroes:\n" + lines;
}

}  // namespace

std::string Verdict::summary() const {
    std::ostringstream line;
    line << (outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "undecided");
    line << " at entry " << entry << " after " << std::fixed << std::setprecision(1) << seconds << " s";
    return line.str();
}

Verdict playEntry(Player& player, const Script& script, std::optional<double> seconds) {
    const int entry = entryNumber();
    const auto isDone = [&] { return player.outcome() != Outcome::Undecided || isOver(seconds); };
    player.stopWhen = isDone;
    std::string trouble = attempt(player, script);
    // When isDone() is false some time is left: with a limit of 90 at age 70 the wait is 20
    // seconds.
    if (trouble.empty() && !isDone()) player.wait(seconds ? *seconds - age() : AFTERMATH_SECONDS);
    player.stopWhen = nullptr;
    if (player.outcome() != Outcome::Won) trouble += whereTheHeroesAre();
    return {player.outcome(), entry, age(), trouble};
}

Verdict playFreely(Player& player, const Script& script, std::optional<double> seconds) {
    Verdict last;
    int entry = entryNumber();
    player.stopWhen = [&] {
        // `entry` still holds the number from the call before, so a result that shows up just as
        // the entry changes is booked under the one that was played.
        if (player.outcome() != Outcome::Undecided) last = {player.outcome(), entry};
        entry = entryNumber();
        return isOver(seconds);
    };
    const std::string trouble = attempt(player, script);
    if (trouble.empty() && seconds && !isOver(seconds)) player.wait(*seconds - age());
    player.stopWhen = nullptr;
    // A failed step outweighs any result decided earlier in the run, which is dropped here.
    if (!trouble.empty() || last.outcome == Outcome::Undecided) return {Outcome::Undecided, entry, age(), trouble};
    return {last.outcome, last.entry, age()};
}

Verdict playPart(Player& player, const std::function<Script(int entry)>& walkthroughOf, std::optional<double> seconds,
                 const std::function<void(const Verdict&)>& onEntry) {
    const std::string trouble = attempt(player, parseScript(OPENING, "the opening"));
    if (!trouble.empty()) return {Outcome::Undecided, entryNumber(), age(), trouble};

    for (;;) {
        const int entry = entryNumber();
        const Script walkthrough = walkthroughOf(entry);
        const Verdict verdict = playEntry(player, walkthrough, seconds);
        if (verdict.outcome != Outcome::Won) return verdict;
        onEntry(verdict);

        // Always a frame at least, so that the win of this entry is not taken for that of the next.
        player.stopWhen = [&] { return entryNumber() != entry && player.outcome() == Outcome::Undecided; };
        player.wait(BETWEEN_ENTRIES_SECONDS);
        player.stopWhen = nullptr;
        if (screenName() == "menu") {
            // The part is won only when the menu follows its last entry, not when an entry on the way leads there.
            if (entry == lastEntry()) return {Outcome::Won, entry, age()};
            return {Outcome::Undecided, entry, age(), "the menu opened before the part's last entry\n"};
        }
        // This also covers a wait that ran out with the same entry still open, and an entry that
        // was skipped: after 3 only 4 will do.
        if (entryNumber() != entry + 1) return {Outcome::Undecided, entry, age(), "the next entry did not open\n"};
    }
}

}  // namespace stage
