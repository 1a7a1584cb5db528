#pragma once

#include "stage/script/game_state.h"
#include "stage/script/script.h"

namespace stage {

/// Answers a script's questions about the game.
class Judge {
public:
    Judge();

    /// Call after every frame: some answers rest on what has been seen.
    void observe();

    /// The player has just done something, so the heroes are not idle yet.
    void noteInput();

    Outcome outcome() const { return attempts_.outcome(); }

    /// A test of an object that does not exist fails.
    bool holds(const Condition& condition);

    /// In design pixels; none while an object that it names does not exist.
    std::optional<engine::Point> locate(const Target& target) const;

    /// How the objects that a condition asks about are now, a line for each.
    static std::string explain(const Condition& condition);

private:
    struct Sighting {
        engine::Watch<engine::DisplayObject> object;
        engine::Point position;
        double rotation = 0;
        double sinceMs = 0;
    };

    bool passes(const Test& test);
    bool passes(const Test& test, engine::DisplayObject* subject);
    bool isStill(engine::DisplayObject& object);

    AttemptWatch attempts_;
    double busyMs_;
    /// The objects that `still` has been asked about.
    std::vector<Sighting> sightings_;
};

}  // namespace stage
