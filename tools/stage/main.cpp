#include <CLI/CLI.hpp>
#include <iostream>

#include "stage/sheet/sheet.h"

int main(int argc, char** argv) {
    CLI::App app("Runs Kibbo without a window, for tests and for whoever makes levels.", "kibbo-stage");
    app.require_subcommand(1);
    stage::addSheetVerb(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "kibbo-stage: " << error.what() << '\n';
        return 2;
    }
}
