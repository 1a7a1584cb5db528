#include "game/worlds/umbrel/watch/watch_script.h"

#include "game/characters/character_other.h"

namespace kibbo {
namespace {

/// Long enough to see the second guard fall before the heroes cheer.
constexpr double FALL_MS = 1000;

/// Whether the level's first element of the tag is a character that has been knocked out; a level without one never
/// counts it so.
bool firstKnockedOut(const WorkZone& level, std::string_view tag) {
    const std::vector<PhysicsMovie*> all = level.getClassS(tag);
    const auto* guard = all.empty() ? nullptr : dynamic_cast<const CharacterOther*>(all.front());
    return guard && guard->killed;
}

}  // namespace

void watchKnockedOut(WorkZone& level, PhysicsMovie& element, Event& event) {
    if (!event.as(PhysicsMovie::REMOVED_PHYSICS)) return;
    if (element.classS != "blackman4" && element.classS != "blackman_target") return;
    if (firstKnockedOut(level, "blackman4") && firstKnockedOut(level, "blackman_target")) {
        level.completeLevelLater(FALL_MS);
    }
}

}  // namespace kibbo
