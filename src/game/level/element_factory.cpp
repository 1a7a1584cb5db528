/*
 * Looks up tags and level scripts in one ordered list of tables, the shared ones first and then
 * the worlds. The first match wins in both lookups, so an entry in an earlier table hides a later
 * one of the same key.
 */
#include "game/level/element_factory.h"

#include "game/characters/character_tags.h"
#include "game/frame/my_func.h"
#include "game/hints/hint_tags.h"
#include "game/level/physics_world.h"
#include "game/level/support_elements.h"
#include "game/mechanisms/mechanism_tags.h"
#include "game/worlds/brinna/brinna.h"
#include "game/worlds/osmir/osmir.h"
#include "game/worlds/umbrel/umbrel.h"
#include "game/worlds/workshop/workshop.h"

namespace kibbo::ElementFactory {
namespace {

const std::vector<World>& worlds() {
    // Built on the first call, so the tables do not depend on the order in which other files
    // initialise their globals.
    static const std::vector<World> all{
        {supportTags(), {}}, {characterTags(), {}}, {mechanismTags(), {}}, {hintTags(), {}},
        brinnaWorld(),       umbrelWorld(),         osmirWorld(),          workshopWorld(),
    };
    return all;
}

/// For a tag that is not drawn: a slip of the hand in the editor, or a prop of a part that has no art.
Ref<PhysicsMovie> makeBlank(std::string_view tag) {
    const auto element = make<PhysicsMovie>("");
    element->classS = tag;
    element->myMC = element->addChild(make<MovieClip>());
    // Both pointers name the same empty clip, so code that uses either finds an object.
    element->switcher_contact_mc = element->myMC;
    return element;
}

}  // namespace

Ref<PhysicsMovie> makeElement(std::string_view tag) {
    // Checked before the tables: a listed tag whose clip is absent becomes a blank too, and its
    // row's maker is not called.
    if (!hasClip(PhysicsWorld::iAm->findNameClass(tag))) return makeBlank(tag);
    for (const World& world : worlds()) {
        for (const TagRow& row : world.tags) {
            if (MyFunc::hasArrElement(row.tags, tag)) return row.make(tag);
        }
    }
    return make<PhysicsMovie>(tag);
}

LevelScript scriptOf(int backFrame) {
    for (const World& world : worlds()) {
        if (const auto found = world.scripts.find(backFrame); found != world.scripts.end()) return found->second;
    }
    return nullptr;
}

}  // namespace kibbo::ElementFactory
