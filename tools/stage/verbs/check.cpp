#include <sstream>

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/frame/base_screen.h"
#include "game/level/work_zone.h"
#include "stage/check/audit.h"
#include "stage/verbs/setup.h"

namespace stage {

namespace fs = std::filesystem;

namespace {

/// Long enough for an entry to make what it makes at its start.
constexpr double TRIAL_SECONDS = 3;
/// Long enough for any sponsor's loading screen.
constexpr double LOADING_SECONDS = 11;

/// Passes a library's clips on, and tells the audit which were taken.
class WatchedClips : public engine::ClipSource {
public:
    WatchedClips(engine::ClipSource& library, Audit& audit) : library_(library), audit_(audit) {}

    std::shared_ptr<const engine::ClipDef> find(std::string_view className) override {
        auto clip = library_.find(className);
        if (clip) audit_.noteMade(std::string(className));
        return clip;
    }

private:
    engine::ClipSource& library_;
    Audit& audit_;
};

/// The first word of each line that is no comment.
std::set<std::string> namesIn(const std::string& text) {
    std::set<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != '#') names.insert(line.substr(0, line.find(' ')));
    }
    return names;
}

/// Comics and minigames bring their own scenery; a level with heroes in it stands before a background.
bool lacksBackground(const kibbo::WorkZone& level) {
    const engine::MovieClip& background = *level.levelFonPublic();
    const bool isOnItsFrame = background.totalFrames() == 1 || background.currentFrame() == level.levelFonFrame();
    return !level.vividi.empty() && (!isOnItsFrame || background.numChildren() == 0);
}

/// Runs the game, since only that shows the names which the code puts together, and the children that it expects.
void tryRun(Setup& setup, const platform::Launch& launch, Audit& audit, const std::string& place,
            const std::function<void(engine::Runtime&)>& run) {
    WatchedClips clips(setup.native.clips, audit);
    engine::Services services = setup.native.lend();
    services.clips = &clips;
    engine::MemoryStorage storage;
    try {
        platform::HeadlessGame game(launch, services, storage);
        run(game.runtime);
    } catch (const std::exception& error) {
        audit.report("cannot run " + place + (launch.build.isWebLayout ? ": " : " on a phone: ") + error.what());
    }
}

/// From the start of a run, opens every screen and window, and reads the texts of each.
void tourScreens(engine::Runtime& runtime, Audit& audit, const std::string& place) {
    runtime.advance(LOADING_SECONDS * 1000);
    if (!kibbo::Game::iAm) return;  // it waits for Play; the tour that starts in an entry sees the rest
    kibbo::Game& game = *kibbo::Game::iAm;
    const std::function<void()> stops[] = {
        [&] { game.goScreenGame(1); },
        [&] { kibbo::WorkZone::iAm->showTookItem("", nullptr); },
        [&] { kibbo::WorkZone::iAm->setPause(true); },
        [&] { game.goScreenMapNew(); },
        [&] { game.goScreenCredits(); },
        [&] { game.goScreenMenu(false); },
        [&] { game.currentScreen->adroidBack(); },
        [&] { game.goAlert(""); },
        [&] { game.showSplash(); },
        [&] { game.showWinRate(); },
    };
    for (const auto& stop : stops) {
        {
            const engine::Dispatch dispatch;
            stop();
        }
        audit.readTexts(runtime.stage(), place);
    }
}

/// In the build's own branding, and in those which bring other clips: none, and more games everywhere.
void tryScreens(Setup& setup, platform::Launch launch, Audit& audit, const std::string& place) {
    launch.build.levelXml[1] = "<world/>";
    std::optional<kibbo::SiteBranding>& branding = launch.build.settings.siteBranding;
    kibbo::SiteBranding everywhere = kibbo::SiteBranding::qorta();
    everywhere.moreGamesEverywhere = true;
    for (const auto& record : {branding, std::optional(everywhere), std::optional<kibbo::SiteBranding>()}) {
        branding = record;
        for (const std::optional<int> entry : {std::optional<int>(), std::optional(1)}) {
            launch.build.entry = entry;
            tryRun(setup, launch, audit, place, [&](engine::Runtime& runtime) { tourScreens(runtime, audit, place); });
        }
    }
}

/// `number` counts in the whole document. The entries that no part reaches are the workshop.
bool belongsToAPart(int number) {
    for (int part = 1; part <= kibbo::PART_COUNT; ++part) {
        for (const bool isWebLayout : {true, false}) {
            const kibbo::Slice slice = kibbo::Slice::of(part, isWebLayout);
            if (number > slice.missLevels && number <= slice.missLevels + slice.totalLevels) return true;
        }
    }
    return false;
}

void readEntry(pugi::xml_node entry, Audit& audit, const std::string& place) {
    audit.readWorld(kibbo::ElementRecord::of(entry), place);
    for (const pugi::xml_node element : entry.children()) audit.readElement(kibbo::ElementRecord::of(element), place);
}

void readPart(Setup& setup, int part, bool isWebLayout, Audit& audit) {
    const kibbo::LevelsInfo levels(setup.native.assets, part, isWebLayout);
    platform::Launch launch;
    launch.build.settings = setup.launch.build.settings;
    launch.build.partNo = part;
    launch.build.isWebLayout = isWebLayout;
    const std::string partName = "part " + std::to_string(part);
    tryScreens(setup, launch, audit, "the screens of " + partName);

    for (int number = 1; number <= levels.size(); ++number) {
        const pugi::xml_node entry = levels.getLevelXml(number);
        const bool isOwn = number <= levels.slice().totalLevels;
        const bool isWorkshop = !isOwn && !belongsToAPart(number);
        const std::string place = partName + " entry " + std::to_string(number);
        // An entry that is still planned may stand empty while the rest of its world is made.
        const bool isPlanned = entry.attribute("planned").as_bool();
        if (!entry.first_child() && !isPlanned && ((isOwn && levels.hasLevels()) || isWorkshop))
            audit.report("empty level: " + place);
        if (!entry.first_child() || !(isOwn || isWorkshop)) continue;
        readEntry(entry, audit, place);
        launch.build.entry = number;
        launch.build.isDevelop = isWorkshop;
        tryRun(setup, launch, audit, place, [&](engine::Runtime& runtime) {
            if (lacksBackground(*kibbo::WorkZone::iAm)) audit.report("missing background: " + place);
            runtime.advance(TRIAL_SECONDS * 1000);
            audit.readTexts(runtime.stage(), place);
        });
    }
}

void readCode(const fs::path& repository, Audit& audit) {
    for (const fs::path& file : fs::recursive_directory_iterator(repository / "src/game")) {
        // The table only says what a name would play.
        if (!fs::is_regular_file(file) || file.filename() == "sound_table.cpp") continue;
        for (const Literal& literal : literalsOf(readText(file), fs::relative(file, repository).string())) {
            audit.readLiteral(literal);
        }
    }
}

}  // namespace

int check(const Options& options) {
    Setup setup(options, Setup::Use::read);
    Audit audit(setup.native.clips, namesIn(setup.native.assets.read("sounds/index.txt").value_or("")),
                namesIn(readText(setup.repository() / "assets/planned.txt")),
                namesIn(readText(setup.repository() / "assets/ahead.txt")));
    for (int part = 1; part <= kibbo::PART_COUNT; ++part) {
        for (const bool isWebLayout : {true, false}) readPart(setup, part, isWebLayout, audit);
    }
    readCode(setup.repository(), audit);

    const std::set<std::string> faults = audit.finish();
    for (const std::string& fault : faults) std::cout << fault << '\n';
    std::cout << (faults.empty() ? "no" : std::to_string(faults.size())) << " faults\n";
    return faults.empty() ? 0 : 1;
}

}  // namespace stage
