/*
 * Prints a line for each entry up to the last one that the options admit, straight from the level
 * document and without running the game.
 */
#include "stage/verbs/setup.h"

namespace stage {
namespace {

const char* nameOf(kibbo::EntryKind kind) {
    if (kind == kibbo::EntryKind::comic) return "comic";
    return kind == kibbo::EntryKind::puzzle ? "puzzle" : "minigame";
}

}  // namespace

int list(const Options& options) {
    const Setup setup(options, Setup::Use::read);
    for (int number = 1; number <= setup.levels.lastEntry(options.game.develop); ++number) {
        const pugi::xml_node entry = setup.levels.getLevelXml(number);
        // A missing attribute prints as an empty string, which leaves its separating space.
        std::cout << number << ' ' << nameOf(kibbo::kindOf(entry)) << ' ' << entry.attribute("backFrame").value() << ' '
                  << entry.attribute("title").value() << '\n';
    }
    return 0;
}

}  // namespace stage
