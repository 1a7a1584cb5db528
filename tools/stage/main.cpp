#include <CLI/CLI.hpp>

#include "platform/cli/game_options.h"
#include "platform/native/heap.h"
#include "stage/sheet/sheet.h"
#include "stage/verbs/verbs.h"

int main(int argc, char** argv) {
    platform::prepareHeap();
    CLI::App app("Runs Kibbo without a window, for tests and for whoever makes levels.", "kibbo-stage");
    app.require_subcommand(1);
    int status = 0;
    stage::addGameVerbs(app, status);
    stage::addSheetVerb(app);
    return platform::runProgram(app, argc, argv, [&] { return status; });
}
