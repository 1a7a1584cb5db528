#include "stage/check/audit.h"

#include <regex>

#include "engine/display/container.h"
#include "engine/display/text_field.h"
#include "game/frame/quest_data.h"
#include "game/mechanisms/generators/generator_spec.h"

namespace stage {
namespace {

using kibbo::QuestData;

/// An element's clip is this and its tag.
const std::string ELEMENT = "el_";
/// A shorter beginning says too little about which names the code will make.
constexpr std::size_t SHORTEST_PREFIX = 4;

std::string firstWordOf(std::string_view request) {
    return std::string(request.substr(0, request.find(' ')));
}

bool isSoundAttribute(const std::string& name) {
    return name == "sound" || name == "sound_fon" || name == "music" || name.starts_with("snd") ||
           name.ends_with("Snd");
}

/// Numbers stand for silence or for the class's own sound.
bool isSoundRequest(const std::string& value) {
    return value.find_first_not_of("0123456789.") != std::string::npos && value != "null" && value != "undefined";
}

/// A clip's name may pass through variables before it is made, but most say by their form what they are.
bool namesClip(const Literal& literal) {
    static const std::set<std::string> MAKERS{"makeClip", "AutoDeleteAnimation", "WindowBase2", "WindowAlert"};
    static const std::regex FORM("(el|mc)_\\w+");
    return MAKERS.contains(literal.callee) || std::regex_match(literal.text, FORM);
}

/// How far the letters may reach past a field's box before they are seen to be cut off, in the field's pixels.
constexpr double CUT_TOLERANCE = 0.5;

/// The names from below the root down to the object, which say where a field is.
std::string pathOf(const engine::DisplayObject& object) {
    std::string path = object.name.empty() ? "?" : object.name;
    for (const engine::Container* above = object.parent(); above && above->parent(); above = above->parent()) {
        if (!above->name.empty()) path = above->name + "." + path;
    }
    return path;
}

/// A field cuts off what does not fit its box. Its text begins inside the padding; the box's edge is the cut.
bool cutsText(const engine::TextField& field) {
    const engine::Rect box = field.boundsUnder(engine::Matrix{}).value_or(engine::Rect{});
    const double room = engine::TextField::PADDING - CUT_TOLERANCE;
    return !field.text().empty() && (field.textWidth() > box.width - room || field.textHeight() > box.height - room);
}

/// Whether the name is the stem with a number, or a mark of the phone layout, after it.
bool isVariantOf(const std::string& name, const std::string& stem) {
    static const std::regex TAIL("(_?[0-9]+)*(_m|_mobile)?");
    return name.starts_with(stem) && std::regex_match(name.substr(stem.size()), TAIL);
}

}  // namespace

Audit::Audit(const engine::ClipLibrary& clips, std::set<std::string> sounds, std::set<std::string> planned,
             std::set<std::string> ahead)
    : library_(clips), sounds_(std::move(sounds)), planned_(std::move(planned)), ahead_(std::move(ahead)) {
    for (const std::string& name : clips.classNames()) clips_.insert(name);
}

void Audit::needClip(const std::string& name, const std::string& place) {
    if (clips_.contains(name)) return useClip(name);
    report("missing clip " + name + ": " + place);
}

void Audit::noteMade(const std::string& name) {
    if (clips_.contains(name)) useClip(name);
}

void Audit::needSound(const std::string& request, const std::string& place) {
    const std::string name = firstWordOf(request);
    if (const auto queue = QuestData::MusicQueues().find(name); queue != QuestData::MusicQueues().end()) {
        for (const std::string& track : queue->second.arr) needRow(firstWordOf(track), place);
    } else {
        needRow(name, place);
    }
}

void Audit::needRow(const std::string& name, const std::string& place) {
    const auto row = QuestData::soundFor(name);
    if (!row) return report("missing row of the sound table " + name + ": " + place);
    const std::string clip = firstWordOf(*row);
    usedSounds_.insert(clip);
    if (!sounds_.contains(clip)) report("missing sound " + clip + ": " + place);
}

void Audit::readWorld(const kibbo::ElementRecord& world, const std::string& place) {
    readSoundAttributes(world, place);
    const std::string* border = world.find("border");
    if (border && !border->empty() && *border != "no_border") needClip(ELEMENT + *border, place);
}

void Audit::readElement(const kibbo::ElementRecord& element, const std::string& place) {
    needClip(ELEMENT + element.tag, place);
    readSoundAttributes(element, place);
    const std::string* spec = element.find("generates");
    if (!spec || kibbo::isNone(*spec)) return;
    const kibbo::GeneratorSpec generated = kibbo::GeneratorSpec::parse(*spec);
    if (generated.record) return readElement(*generated.record, place);
    report("malformed generator \"" + *spec + "\": " + place + ": " + generated.fault);
}

void Audit::readSoundAttributes(const kibbo::ElementRecord& record, const std::string& place) {
    for (const auto& [name, value] : record.attributes) {
        if (isSoundAttribute(name) && isSoundRequest(value)) needSound(value, place);
    }
}

void Audit::readLiteral(const Literal& literal) {
    const std::string name = firstWordOf(literal.text);
    if (name.empty()) return;
    useWhatItBegins(literal);
    if (planned_.contains(name)) return;
    if (literal.isPrefix && name == literal.text) {
        const auto first = clips_.lower_bound(name);
        if (namesClip(literal) && (first == clips_.end() || !first->starts_with(name)))
            report("missing clip " + name + "...: " + literal.place);
        return;
    }

    const bool isPlayed =
        literal.callee.starts_with("playSound") || literal.callee == "playMusic" || literal.callee == "playFonSound";
    // The tracks of a playlist are literals themselves, and are heard of in their turn.
    const auto row = QuestData::soundFor(name);
    if (row && planned_.contains(firstWordOf(*row))) return;
    if (row || (isPlayed && !QuestData::MusicQueues().contains(name))) {
        needRow(name, literal.place);
    }
    // Code that is handed a name may yet add the part's number to it.
    if (namesClip(literal) && (literal.callee == "makeClip" || !clips_.contains(name + "1")))
        needClip(name, literal.place);
    if (literal.callee == "addPhysMovie") needClip(ELEMENT + name, literal.place);
}

void Audit::readTexts(const engine::DisplayObject& root, const std::string& place) {
    // Hidden fields count: a hint's caption is set while it waits to be shown.
    if (const auto* field = dynamic_cast<const engine::TextField*>(&root); field && cutsText(*field)) {
        report("text cut off in " + pathOf(*field) + ", \"" + field->text() + "\": " + place);
    }
    if (const engine::Container* container = const_cast<engine::DisplayObject&>(root).asContainer()) {
        for (const auto& child : container->children()) readTexts(*child, place);
    }
}

void Audit::useWhatItBegins(const Literal& literal) {
    const auto names = [&](const std::string& name, const std::string& stem) {
        const bool isOpenEnded = literal.isPrefix && literal.text.size() >= SHORTEST_PREFIX;
        return isOpenEnded ? name.starts_with(stem) : isVariantOf(name, stem);
    };
    for (const std::string& stem : {literal.text, ELEMENT + literal.text}) {
        for (auto clip = clips_.lower_bound(stem); clip != clips_.end() && clip->starts_with(stem); ++clip) {
            if (names(*clip, stem)) useClip(*clip);
        }
    }
    for (const QuestData::SoundTable* table : QuestData::SoundTables()) {
        for (auto row = table->lower_bound(literal.text); row != table->end() && row->first.starts_with(literal.text);
             ++row) {
            if (names(std::string(row->first), literal.text)) usedSounds_.insert(firstWordOf(row->second));
        }
    }
}

bool Audit::isStillMissing(const std::string& name) const {
    // A word such as "lever" is a tag and a sound at once: its plan stands while its sound is missing, though the
    // tag's clip is made.
    if (const auto row = QuestData::soundFor(name); row && !sounds_.contains(firstWordOf(*row))) return true;
    return !clips_.contains(name) && !clips_.contains(ELEMENT + name) && !sounds_.contains(name);
}

void Audit::useClip(const std::string& name) {
    if (!usedClips_.insert(name).second) return;
    const engine::ClipLibrary::Uses uses = library_.usesOf(name);
    for (const std::string& inner : uses.clips) usedClips_.insert(inner);
    for (const std::string& request : uses.sounds) needSound(request, "clip " + name);
}

std::set<std::string> Audit::finish() {
    // A clip made ahead (the map's pictures of a world whose map is still to come) waits for what shows it; what it
    // shows is in use meanwhile. Once something shows it, or it goes, its line goes too.
    std::set<std::string> shownAhead;
    for (const std::string& name : ahead_) {
        if (!clips_.contains(name)) continue;
        if (usedClips_.contains(name)) report("no longer ahead, since something shows it: " + name);
        for (const std::string& inner : library_.usesOf(name).clips) shownAhead.insert(inner);
    }
    for (const std::string& clip : clips_) {
        if (!usedClips_.contains(clip) && !ahead_.contains(clip) && !shownAhead.contains(clip))
            report("unused clip " + clip);
    }
    for (const std::string& sound : sounds_) {
        if (!usedSounds_.contains(sound) && !ahead_.contains(sound)) report("unused sound " + sound);
    }
    // A sound made ahead waits for its first level; then, or if it goes, its line goes too.
    for (const std::string& name : ahead_) {
        if (clips_.contains(name)) continue;
        if (!sounds_.contains(name)) report("made ahead, yet missing: " + name);
        if (usedSounds_.contains(name)) report("no longer ahead, since something plays it: " + name);
    }
    for (const std::string& drawing : library_.unusedDrawings()) report("unused drawing " + drawing);
    for (const std::string& name : planned_) {
        if (!isStillMissing(name)) report("no longer planned, since it exists: " + name);
    }
    return faults_;
}

}  // namespace stage
