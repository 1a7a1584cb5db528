#pragma once

#include "stage/script/game_state.h"
#include "stage/script/script.h"

namespace stage {

/// The objects that a path names. Its first name is `hero`, `selected`, a tag, or else the name or the clip class of
/// anything on the stage; each further one is looked for at any depth inside. Of several with one name, those that
/// are hidden count only when all are.
Objects find(const Path& path);

/// The object's origin, in design pixels.
engine::Point positionOf(const engine::DisplayObject& object);

/// Whether a player could find the object: it is not hidden, and not off the screen. It may draw nothing itself, as an
/// unseen ladder in front of a painted one.
bool isInSight(const engine::DisplayObject& object);

/// Whether a player sees something of it where it is in sight ("visible" and "hidden" in conditions).
bool isSeen(const engine::DisplayObject& object);

/// Where a player would press the object, in design pixels: well inside what takes the pointer, or else its middle.
engine::Point handleOf(engine::DisplayObject& object);

/// One line on an object: its place, state, label and frame.
std::string describe(engine::DisplayObject& object);

}  // namespace stage
