/*
 * Prepares the game for the verbs and takes its pictures. Setup reads the files that the command
 * line names and settles which entry is played; a Run then joins storage, game and player, and
 * makes its camera when first asked to draw. Runs made from one Setup share its native services
 * and launch data, so a verb can change the seed between them. The bodies and the pointer are put
 * on the stage for a single picture and taken off again, so that the game does not carry them on.
 */
#include "stage/verbs/setup.h"

#include <array>

#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "game/app/start.h"
#include "game/level/work_zone.h"
#include "platform/native/file_storage.h"

namespace stage {

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t STATIC_COLOUR = 0x00E0FF;
constexpr std::uint32_t DYNAMIC_COLOUR = 0xFF2080;

/// The NN of "NN_title.ext"; 0 for any other name.
int numberOf(const fs::path& file) {
    // atoi stops at the first character that is not a digit, so "07_title.xml" gives 7. Cutting
    // the name to six characters keeps a long row of digits within the range of int.
    return std::atoi(file.filename().string().substr(0, 6).c_str());
}

std::unique_ptr<engine::Storage> makeStorage(const std::string& folder) {
    // Without a folder each Run gets a new storage in memory, so nothing that one run saves
    // reaches the next.
    if (folder.empty()) return std::make_unique<engine::MemoryStorage>();
    return std::make_unique<platform::FileStorage>(folder);
}

/// The outlines of the level's bodies, in the coordinates of the stage.
engine::Ref<engine::Shape> drawBodies() {
    const auto picture = engine::make<engine::Shape>();
    // The work zone is read on the level screen only; elsewhere the shape stays empty and adds
    // nothing to the picture.
    if (screenName() != "level") return picture;
    for (const engine::physics::Body* body : kibbo::WorkZone::iAm->m_world->bodies()) {
        const std::uint32_t colour = body->isStatic() ? STATIC_COLOUR : DYNAMIC_COLOUR;
        for (const engine::physics::Shape* shape : body->shapes()) {
            engine::Path path;
            for (const engine::Point corner : shape->outline()) {
                // Corners come in metres. They are scaled to pixels of the design space and then
                // mapped to the stage, where the overlay is placed.
                const engine::Point point = designSpace().localToGlobal(corner * kibbo::PIXELS_PER_METRE);
                // The path has no verbs before its first corner, so that one moves the pen and the
                // others draw lines to it.
                path.verbs.empty() ? path.moveTo(point) : path.lineTo(point);
            }
            picture->fill(path.close(), engine::Colour::rgb(colour, 0.2));
            picture->stroke(path, engine::Colour::rgb(colour), 1);
        }
    }
    return picture;
}

/// The pointer where it rests, as the player sees it beside whatever follows it: the hints of the web layout would
/// otherwise hang in the air. The outline is that of the hand's pointer on the cards, its tip at the spot.
engine::Ref<engine::Shape> drawPointer() {
    constexpr std::array<engine::Point, 7> OUTLINE{
        {{0, 0}, {0, 29}, {7.5, 22.5}, {12.5, 34}, {18.5, 31.4}, {13.5, 20.2}, {23, 19.5}}};
    constexpr std::uint32_t FILL = 0xFFFFFF;
    constexpr std::uint32_t EDGE = 0x43266B;
    constexpr double EDGE_WIDTH = 2.2;

    const auto picture = engine::make<engine::Shape>();
    engine::Path path;
    for (const engine::Point corner : OUTLINE) {
        // The first corner is 0, 0, which puts the tip exactly on the pointer's position.
        const engine::Point point = engine::runtime().stage().pointer() + corner;
        path.verbs.empty() ? path.moveTo(point) : path.lineTo(point);
    }
    picture->fill(path.close(), engine::Colour::rgb(FILL));
    picture->stroke(path, engine::Colour::rgb(EDGE), EDGE_WIDTH);
    return picture;
}

}  // namespace

std::string readText(const fs::path& file) {
    const auto text = platform::readFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return *text;
}

// `levels` is built from `native` and `launch`, so both must stay declared before it in the class.
// `options` is a reference, and the caller's object has to outlive the Setup.
Setup::Setup(const Options& given, Use use)
    : options(given),
      launch{options.game.build(), options.game.size, options.seed},
      levels(native.assets, launch.build.partNo, launch.build.isWebLayout) {
    launch.build.entry = options.entry;
    if (!options.scriptFile.empty()) script = parseScript(readText(options.scriptFile), options.scriptFile);
    // Comes after the entry is copied, because it overwrites that with the level's number, and
    // before the range check, so that a number taken from a file name is checked as well.
    if (!options.levelFile.empty()) readLevelFile();
    const std::optional<int> entry = launch.build.entry;
    if (entry && (*entry < 1 || *entry > levels.lastEntry(launch.build.isDevelop))) {
        throw std::runtime_error("part " + std::to_string(launch.build.partNo) + " has no entry " +
                                 std::to_string(*entry));
    }
    if (use == Use::play) kibbo::requirePlayablePart(native.assets, launch.build);
}

void Setup::readLevelFile() {
    const std::string text = readText(options.levelFile);
    // Without an entry on the command line, "12_title.xml" replaces entry 12, while "new.xml"
    // gives 0 here and goes to the part's last level.
    const int named = numberOf(options.levelFile);
    // By its last entry a part has taught every action, which suits a level that belongs nowhere yet.
    const int entry = options.entry.value_or(named > 0 ? named : levels.slice().totalLevels);
    try {
        levels.replace(entry, text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(options.levelFile + ": " + error.what());
    }
    launch.build.entry = entry;
    // The text is needed twice: `levels` answers the lookups made through this Setup, and the
    // launch data carries the same text to the game.
    launch.build.levelXml[entry] = text;
}

std::vector<int> Setup::entries() const {
    if (launch.build.entry) return {*launch.build.entry};
    std::vector<int> numbers;
    for (int number = 1; number <= levels.lastEntry(launch.build.isDevelop); ++number) {
        // A number with no XML behind it gives a document without a first child, and is left out.
        if (levels.getLevelXml(number).first_child()) numbers.push_back(number);
    }
    return numbers;
}

std::optional<fs::path> Setup::walkthroughFile(int entry) const {
    std::optional<fs::path> common;
    std::error_code noFolder;
    const fs::path folder = repository() / "tests/walkthroughs" / ("part" + std::to_string(launch.build.partNo));
    // The error code makes a missing folder count as an empty one. The result is then no file, and
    // walkthroughOf() decides whether that matters.
    for (const fs::path& file : fs::directory_iterator(folder, noFolder)) {
        if (numberOf(file) != entry || file.extension() != ".txt") continue;
        // The stem of "07_title.phone.txt" is "07_title.phone", whose own extension marks the
        // phone's file. In the phone layout such a file wins at once, whatever was found before
        // it; in the web layout it is passed over. A common file is only kept in mind, as the
        // phone's may still follow.
        if (file.stem().extension() != ".phone") {
            common = file;
        } else if (!launch.build.isWebLayout) {
            return file;
        }
    }
    return common;
}

// A file comes first, even for a comic. A comic without one gets an empty script, and any other
// entry throws.
Script Setup::walkthroughOf(int entry) const {
    if (const auto file = walkthroughFile(entry)) return parseScript(readText(*file), fs::proximate(*file).string());
    if (kibbo::isComic(levels.getLevelXml(entry))) return {};
    throw std::runtime_error("entry " + std::to_string(entry) + " has no walkthrough in tests/walkthroughs/part" +
                             std::to_string(launch.build.partNo));
}

// The game uses the storage by reference, so `storage_` must be declared before `game_`: it is
// then built first and destroyed last. The player gets a seed only for sloppy play.
Run::Run(Setup& setup, engine::AudioOutput* audio)
    : setup_(setup),
      storage_(makeStorage(setup.options.game.saveDir)),
      game_(setup.launch, setup.native.lend(audio), *storage_),
      player_(setup.options.sloppy ? std::optional(setup.launch.seed) : std::nullopt) {}

// Made on first use, so a run that is never drawn does without a camera.
platform::Camera& Run::camera() {
    if (!camera_) camera_.emplace(setup_.native.painter, setup_.launch.stageSize(), setup_.launch.screenSize());
    return *camera_;
}

const platform::CairoSurface& Run::draw() {
    camera().shoot(runtime().stage());
    return camera().frame();
}

std::vector<engine::Ref<engine::Shape>> Run::addOverlays() {
    engine::Stage& stage = runtime().stage();
    std::vector<engine::Ref<engine::Shape>> overlays;
    if (setup_.options.shapes) overlays.push_back(drawBodies());
    // On a phone nothing stays where the finger was.
    if (setup_.launch.build.isWebLayout && stage.pointerIsPresent()) overlays.push_back(drawPointer());
    for (const engine::Ref<engine::Shape>& overlay : overlays) stage.addChild(overlay);
    return overlays;
}

const platform::CairoSurface& Run::picture() {
    // The overlays have to be on the stage before the drawing and off it before the game goes on,
    // or they would stay and pile up from picture to picture.
    const std::vector<engine::Ref<engine::Shape>> overlays = addOverlays();
    const platform::CairoSurface& frame = draw();
    for (const engine::Ref<engine::Shape>& overlay : overlays) overlay->removeFromParent();
    return frame;
}

void Run::savePng(const fs::path& file) {
    const std::vector<engine::Ref<engine::Shape>> overlays = addOverlays();
    // A bare name such as "shot.png" has no parent path, and there is no folder to create for it.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    camera().savePng(runtime().stage(), file);
    for (const engine::Ref<engine::Shape>& overlay : overlays) overlay->removeFromParent();
}

}  // namespace stage
