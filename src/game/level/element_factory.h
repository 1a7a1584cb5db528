#pragma once

#include "game/level/tag_table.h"

/// Turns the tags of the level data into elements, from the tables of the shared game and of every world.
namespace kibbo::ElementFactory {

/// A tag that no table lists makes a plain `PhysicsMovie`.
Ref<PhysicsMovie> makeElement(std::string_view tag);

/// Null for a level without a script.
LevelScript scriptOf(int backFrame);

}  // namespace kibbo::ElementFactory
