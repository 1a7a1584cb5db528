#include "game/worlds/umbrel/bay/bay_script.h"

#include "game/characters/angry_dog.h"
#include "game/mechanisms/exits/exit.h"
#include "game/mechanisms/scenes/octopus.h"

namespace kibbo {
namespace {

/// The octopus's rise and its two slams, 55 frames of its clip at 24 a second: the level ends as it towers.
constexpr double RISE_MS = 55.0 / 24 * 1000;
constexpr double DOG_LEAP = 1.2;

}  // namespace

void octopusRises(WorkZone& level, PhysicsMovie&, Event& event) {
    if (!event.as(Exit::CAME_TO_EXIT)) return;
    if (auto* octopus = dynamic_cast<Octopus*>(level.getPairById2({}, "octopus2"))) octopus->begin();
    level.onCompleteLevel(false, RISE_MS);
    level.shakeScreen(true);
    if (auto* dog = dynamic_cast<AngryDog*>(level.getPairById2({}, "angry_dog"))) {
        dog->setState(Character::_STAND);
        dog->jumpToSide(false, DOG_LEAP);
    }
}

}  // namespace kibbo
