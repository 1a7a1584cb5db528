#pragma once

#include <set>
#include <string>

#include "engine/assets/clip_library.h"
#include "engine/display/display_object.h"
#include "game/level/element_record.h"
#include "stage/check/code_names.h"

namespace stage {

/// Compares what levels and code name with what the assets hold. Every `place` says where, for the fault's line.
class Audit {
public:
    /// `planned` names what shared code asks for on behalf of parts that have no levels yet; `ahead`, the sounds made
    /// for the levels of such a part before anything plays them, and the clips made before the screen that shows them.
    Audit(const engine::ClipLibrary& clips, std::set<std::string> sounds, std::set<std::string> planned,
          std::set<std::string> ahead = {});

    void needClip(const std::string& name, const std::string& place);
    /// A clip that the running game has made, which may be a nameless piece of another.
    void noteMade(const std::string& name);
    void needSound(const std::string& request, const std::string& place);

    /// The attributes of a `<world>`.
    void readWorld(const kibbo::ElementRecord& world, const std::string& place);
    void readElement(const kibbo::ElementRecord& element, const std::string& place);
    void readLiteral(const Literal& literal);
    /// Every text field at or under `root`, shown or not, whose letters do not fit its box.
    void readTexts(const engine::DisplayObject& root, const std::string& place);

    void report(const std::string& fault) { faults_.insert(fault); }

    /// Adds the assets that nothing has named, and gives every fault, sorted.
    std::set<std::string> finish();

private:
    void needRow(const std::string& name, const std::string& place);
    /// Whether something that the planned name stands for has no asset yet.
    bool isStillMissing(const std::string& name) const;
    void readSoundAttributes(const kibbo::ElementRecord& record, const std::string& place);
    void useClip(const std::string& name);
    void useWhatItBegins(const Literal& literal);

    const engine::ClipLibrary& library_;
    std::set<std::string> clips_;
    std::set<std::string> sounds_;
    std::set<std::string> planned_;
    std::set<std::string> ahead_;
    std::set<std::string> usedClips_;
    std::set<std::string> usedSounds_;
    std::set<std::string> faults_;
};

}  // namespace stage
