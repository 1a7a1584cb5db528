// Linked with the browser's game, this lets tests read it in the words of scripts, and play scripts without a page.
// A function's text is handed over as the page hands over any bytes: the argument is their count.
#include <iostream>

#include "engine/assets/clip_library.h"
#include "engine/display/stage.h"
#include "game/app/game.h"
#include "platform/browser/page_services.h"
#include "platform/headless/headless_game.h"
#include "stage/script/playthrough.h"

namespace probe {
namespace {

std::string textOf(int count) {
    return *platform::js::received(count);
}

stage::Step stepOf(const std::string& line) {
    return stage::parseScript(line, "the test").steps.at(0);
}

/// Watches the page's game from the first question on.
stage::Judge& judge() {
    static auto* const watching = new stage::Judge;
    return *watching;
}

}  // namespace

/// Call after every tick.
void TO_PAGE(observe)() {
    judge().observe();
}

void TO_PAGE(noteInput)() {
    judge().noteInput();
}

double TO_PAGE(frameCount)() {
    return double(engine::runtime().frameCount());
}

bool TO_PAGE(holds)(int condition) {
    return judge().holds(stepOf("expect " + textOf(condition)).condition);
}

/// Where a target, moved by so many design pixels, is in shares of the stage; null while it cannot be pressed.
const engine::Point* TO_PAGE(locate)(int target, double dx, double dy) {
    static engine::Point share;
    const std::optional<engine::Point> place = judge().locate(*stepOf("click " + textOf(target)).target);
    if (!place || stage::levelIsFading()) return nullptr;
    const engine::Stage& root = engine::runtime().stage();
    const engine::Point point = stage::designSpace().localToGlobal(*place + engine::Point{dx, dy});
    share = {point.x / root.stageWidth(), point.y / root.stageHeight()};
    return &share;
}

/// For the benchmark; tests get to an entry as a player does.
void TO_PAGE(openEntry)(int number) {
    const engine::Dispatch dispatch;
    kibbo::Game::iAm->goScreenGame(std::stoi(textOf(number)));
}

/// Plays a walkthrough in a game of its own, and prints the verdict.
bool TO_PAGE(wins)(int script, int partNo, int entry, bool isWebLayout) {
    try {
        const stage::Script walkthrough = stage::parseScript(textOf(script), "the walkthrough");
        platform::DownloadedAssets assets;
        engine::ClipLibrary clips(assets);
        engine::MemoryStorage storage;
        const platform::Launch launch{{.partNo = partNo, .isWebLayout = isWebLayout, .entry = entry}};
        const platform::HeadlessGame game(launch, {&assets, &clips}, storage);
        stage::Player player;
        const stage::Verdict verdict = stage::playEntry(player, walkthrough, std::nullopt);
        std::cout << verdict.trouble << verdict.summary() << std::endl;
        return verdict.outcome == stage::Outcome::Won;
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return false;
    }
}

}  // namespace probe
