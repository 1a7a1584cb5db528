#include "game/worlds/brinna/gunner/gunner_script.h"

namespace kibbo {
namespace {

/// Long enough to see him tumble and the heroes cheer.
constexpr double TUMBLE_MS = 1800;

}  // namespace

void gunnerKnockedOut(WorkZone& level, PhysicsMovie& element, Event& event) {
    if (event.as(PhysicsMovie::REMOVED_PHYSICS) && element.classS == "pirat3") level.onCompleteLevel(true, TUMBLE_MS);
}

}  // namespace kibbo
