/*
 * Checks the options, chooses how the application begins and puts its first object on the stage.
 * The part and entry are checked before anything global is set, so a refused start leaves the
 * Preloader's options untouched. The choice falls between an outer loader, a loader as root with
 * its loading screen, and an unseen loader with the main class made at once.
 */
#include "game/app/start.h"

#include "engine/display/stage.h"
#include "engine/host/app_events.h"
#include "game/app/c_main.h"
#include "game/app/levels_info.h"
#include "game/app/outer_loader.h"
#include "game/app/preloader_osmir.h"

namespace kibbo {
namespace {

constexpr std::array<std::string_view, PART_COUNT> PART_NAMES{"Brinna", "Umbrel", "Camvel", "Osmir", "Lirrow"};

void requirePartAndEntry(AssetSource& assets, const BuildOptions& options) {
    const std::string part = "part " + std::to_string(options.partNo);
    if (options.partNo < 1 || options.partNo > PART_COUNT) throw std::runtime_error("there is no " + part);
    if (!options.entry) return;
    const int last = LevelsInfo(assets, options.partNo, options.isWebLayout).lastEntry(options.isDevelop);
    if (*options.entry < 1 || *options.entry > last) {
        throw std::runtime_error(part + " has the entries 1 to " + std::to_string(last));
    }
}

}  // namespace

std::string_view partName(int partNo) {
    // A number outside 1 to 5 throws std::out_of_range; 0 does too, as -1 becomes a huge index.
    return PART_NAMES.at(partNo - 1);
}

void requirePlayablePart(AssetSource& assets, const BuildOptions& options) {
    requirePartAndEntry(assets, options);
    if (options.isDevelop) return;
    LevelsInfo levels(assets, options.partNo, options.isWebLayout);
    // The supplied levels go in before the question, so a part with no levels of its own can pass.
    for (const auto& [number, text] : options.levelXml) levels.replace(number, text);
    if (levels.hasLevels()) return;
    throw std::runtime_error("part " + std::to_string(options.partNo) + " (" + std::string(partName(options.partNo)) +
                             ") has no levels yet");
}

void startGame(Runtime& runtime, BuildOptions options) {
    requirePartAndEntry(*runtime.services.assets, options);
    const std::optional<SiteBranding>& branding = options.settings.siteBranding;
    const bool noPreloader = branding && branding->noPreloader;
    // A phone has a loading screen only when there is something to wait for.
    const bool wantsLoadingScreen = options.isWebLayout || !options.loadProgress().isComplete();
    const bool showsLoadingScreen = wantsLoadingScreen && !options.entry && !noPreloader;
    // The options are moved away here: branding must not be read after this line, and the choices
    // above had to be made before it.
    Preloader::configure(std::move(options));

    const Dispatch dispatch;
    Stage& stage = runtime.stage();
    if (!Preloader::isWebLayout() || noPreloader) {
        stage.addChild(make<OuterLoader>(showsLoadingScreen));
    } else if (showsLoadingScreen) {
        make<PreloaderOsmir>()->runAsRoot(stage);
    } else {
        // Reached in the web layout when an entry is asked for, which skips the loading screen.
        make<PreloaderOsmir>()->holdIn(stage);
        Preloader::im->addChild(make<CMain>());
    }
    // Sent last, when the chosen first object is already on the stage.
    stage.dispatchEvent(INVOKE);
}

}  // namespace kibbo
