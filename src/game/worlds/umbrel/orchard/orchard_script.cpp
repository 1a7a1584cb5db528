#include "game/worlds/umbrel/orchard/orchard_script.h"

namespace kibbo {
namespace {

/// Long enough to watch the gulper swallow the fruit and flap away before the heroes cheer.
constexpr double FEAST_MS = 2000;

}  // namespace

void gulperFed(WorkZone& level, PhysicsMovie& element, Event& event) {
    // The controller's own completion timer, so that it dies with the attempt: an attempt that is left or restarted
    // while the gulper flies off is not won after all.
    if (event.as(PhysicsMovie::REMOVED_PHYSICS) && element.classS == "duck_bill") level.completeLevelLater(FEAST_MS);
}

}  // namespace kibbo
