/*
 * Plays the game again and again in one process and prints the heap in use, so that growth between
 * the printed lines shows memory that is being kept. With an entry chosen it restarts that entry
 * 200 times and reports after 50, 100, 150 and 200; without one it plays the whole part three
 * times and reports after each pass.
 */
#include <malloc.h>

#include <cstdio>

#include "stage/script/playthrough.h"
#include "stage/verbs/setup.h"

namespace stage {
namespace {

constexpr int PASSES = 3;
constexpr int RESTARTS = 200;
constexpr int RESTARTS_A_LINE = 50;

void report(const char* what, int count) {
    const struct mallinfo2 heap = mallinfo2();
    // uordblks counts bytes handed out from the heap proper and hblkhd those in blocks mapped on
    // their own, so large buffers show up only through the second. The shift by 20 turns bytes
    // into MiB.
    std::printf("%3d %-8s %7.2f MiB in use\n", count, what, double(heap.uordblks + heap.hblkhd) / (1 << 20));
    std::fflush(stdout);
}

}  // namespace

int memory(const Options& options) {
    Setup setup(options);
    Run run(setup);
    // Draws on the player's ticks, so that what drawing allocates is in the figures too.
    run.player().onTick = [&] { run.draw(); };

    if (setup.launch.build.entry) {
        const Script restart = parseScript("wait 2 \n key r", "a restart");
        for (int count = 1; count <= RESTARTS; ++count) {
            run.player().play(restart);
            if (count % RESTARTS_A_LINE == 0) report("restarts", count);
        }
        return 0;
    }
    for (int count = 1; count <= PASSES; ++count) {
        const auto walkthroughOf = [&](int entry) { return setup.walkthroughOf(entry); };
        const Verdict verdict = playPart(run.player(), walkthroughOf, std::nullopt, [](const Verdict&) {});
        if (verdict.outcome != Outcome::Won) throw std::runtime_error(verdict.summary());
        report("passes", count);
    }
    return 0;
}

}  // namespace stage
