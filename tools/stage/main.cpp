/*
 * Builds the command line's parser, adds the verbs to it and runs the one that was asked for.
 */
#include <CLI/CLI.hpp>
#include <iostream>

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
    // Left to itself the parser would answer a mistyped verb with "a subcommand is required".
    if (argc > 1 && argv[1][0] != '-') {
        try {
            // Called only for the exception it throws on an unknown name. Arguments that begin
            // with a dash, such as --help, are left to the parser.
            app.get_subcommand(argv[1]);
        } catch (const CLI::OptionNotFound&) {
            std::cerr << "kibbo-stage: there is no verb " << argv[1] << "; see kibbo-stage --help\n";
            return platform::BAD_INPUT;
        }
    }
    // The status is read when the lambda is called, not here.
    return platform::runProgram(app, argc, argv, [&] { return status; });
}
