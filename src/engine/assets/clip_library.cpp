/*
 * Turns the index of the clip library into lookups by class name. The constructor reads the whole
 * index; find() then loads a pack when one of its classes is first wanted and keeps the result in
 * loaded_. What a class uses is answered from the index alone, so asking loads no pack.
 */
#include "engine/assets/clip_library.h"

#include "engine/assets/pack_reader.h"

namespace engine {
namespace {

constexpr const char* INDEX_FILE = "clips/index";
constexpr std::string_view INDEX_MAGIC = "KCI1";

/// The pieces of a frame that one file adds to another's clip are classes named "host@frame.layer".
bool isPiece(const std::string& name) {
    return name.find('@') != std::string::npos;
}

}  // namespace

ClipLibrary::ClipLibrary(AssetSource& assets) : assets_(assets) {
    const std::string bytes = read(INDEX_FILE);
    PackReader in(INDEX_FILE, bytes, INDEX_MAGIC);
    const auto texts = [&in] { return in.list([&in] { return in.text(); }); };
    for (std::size_t left = in.count(); left > 0; --left) {
        const std::string name = in.text();
        // Values in braces are evaluated left to right, so the fields come off the reader in file
        // order: file, alias, clips, sounds.
        index_[name] = {"clips/" + in.text() + ".pack", in.text(), texts(), texts()};
    }
    unusedDrawings_ = texts();
}

std::string ClipLibrary::read(const std::string& path) {
    std::optional<std::string> bytes = assets_.read(path);
    if (!bytes) throw DamagedAsset(path, "it is missing");
    return std::move(*bytes);
}

std::shared_ptr<const ClipDef> ClipLibrary::find(std::string_view className) {
    if (const auto known = loaded_.find(className); known != loaded_.end()) return known->second;
    const auto listed = index_.find(className);
    if (listed == index_.end()) return nullptr;
    const auto& [name, entry] = *listed;
    if (entry.aliasOf.empty()) {
        // One pack can bring in several classes; merge() leaves those already in loaded_ as they
        // are.
        loaded_.merge(readClipPack(entry.file, read(entry.file)));
    } else if (const auto original = find(entry.aliasOf)) {
        // An alias gets its own copy, since the original is shared and must keep its class name.
        auto renamed = std::make_shared<ClipDef>(*original);
        renamed->className = name;
        loaded_[name] = renamed;
    }
    // Also catches an alias whose original is not in the index.
    if (!loaded_.contains(name)) throw DamagedAsset(entry.file, "it lacks the clip " + name);
    return loaded_[name];
}

std::vector<std::string> ClipLibrary::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : index_)
        if (!isPiece(name)) names.push_back(name);
    return names;
}

std::set<std::string> ClipLibrary::reachedFrom(std::string_view className) const {
    std::set<std::string> reached;
    std::vector<std::string> waiting{std::string(className)};
    while (!waiting.empty()) {
        const auto listed = index_.find(waiting.back());
        waiting.pop_back();
        // insert() reports a class seen before, so classes that hold each other cannot loop
        // forever.
        if (listed == index_.end() || !reached.insert(listed->first).second) continue;
        waiting.insert(waiting.end(), listed->second.clips.begin(), listed->second.clips.end());
    }
    return reached;
}

ClipLibrary::Uses ClipLibrary::usesOf(std::string_view className) const {
    Uses uses;
    for (const std::string& name : reachedFrom(className)) {
        // A piece is not listed as a clip, yet its sounds still count.
        if (name != className && !isPiece(name)) uses.clips.insert(name);
        const std::vector<std::string>& sounds = index_.at(name).sounds;
        uses.sounds.insert(sounds.begin(), sounds.end());
    }
    return uses;
}

}  // namespace engine
