#include "game/worlds/umbrel/dogwood/dogwood_script.h"

#include "game/characters/angry_dog.h"

namespace kibbo {

void dogLetsThemBy(WorkZone& level, PhysicsMovie& element, Event& event) {
    if (!event.as(PhysicsMovie::REMOVED_PHYSICS) || element.classS != "blackman5") return;
    const std::vector<AngryDog*> dogs = level.getClassG<AngryDog>();
    if (dogs.empty()) return;
    AngryDog& dog = *dogs.front();
    dog.collideChars = false;
    // Heroes who stand against the dog already have their contact: asked again, the dog lets them through at once.
    dog.setAllMyBits(true);
}

}  // namespace kibbo
