#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/movie_clip.h"

/// All that scripts know of the running game. Nothing here changes it.
namespace stage {

using Objects = std::vector<engine::DisplayObject*>;

enum class Outcome { Undecided, Won, Lost };

bool isPhone();

/// "loading", "menu", "map", "credits", "level" or "other".
std::string screenName();

/// The number of the current entry; 0 while the game loads.
int entryNumber();
/// The number of the part's last entry, or 0 before the game has set itself up.
int lastEntry();

/// The object whose coordinates scripts use: the level's field, or else the screen.
engine::DisplayObject& designSpace();

/// The level's elements of a tag that are still in play, in the order of their making.
Objects elementsTagged(const std::string& tag, std::optional<double> id);
Objects heroes();
engine::DisplayObject* selectedHero();

/// Empty for an object that is no element.
std::string tagOf(engine::DisplayObject& object);

/// The clip that shows an element, or the object itself when it is a clip; null otherwise.
engine::MovieClip* clipOf(engine::DisplayObject& object);

/// A character's state; empty for other objects.
std::string stateOf(engine::DisplayObject& object);

/// Whether some hero walks, pushes, climbs or flies.
bool heroesAreBusy();

/// Whether the paper is fading over the level, which takes no presses meanwhile.
bool levelIsFading();

/// Follows the attempts at a level, so that the end of one is seen even when the next has already replaced it.
class AttemptWatch : public engine::Owner {
public:
    /// Call after every frame.
    void update();

    /// Of the attempt that was running during the last frame.
    Outcome outcome() const { return outcome_; }

private:
    Outcome outcome_ = Outcome::Undecided;
    std::optional<Outcome> left_;
};

}  // namespace stage
