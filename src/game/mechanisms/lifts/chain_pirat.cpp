#include "game/mechanisms/lifts/chain_pirat.h"

#include "game/characters/character_other.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr int KNOCK_FRAME = 2;
constexpr double LOOSE_BOX_DENSITY = 0.1;

PhysicsMovie* firstOtherCharacter(const PhysicsWorld& world) {
    for (PhysicsMovie* element : world.physObjs) {
        if (element->isFamily<CharacterOther>()) return element;
    }
    return nullptr;
}

}  // namespace

void ChainPirat::createMyObject() {
    PhysicsMovedBy::createMyObject();
    box = physWorld->getPairById(this, "box5");
}

void ChainPirat::onEF() {
    PhysicsMovedBy::onEF();
    if (!std::exchange(hasLooked_, true)) pirat = firstOtherCharacter(*physWorld);
    if (pirat && !knockedOut_ && pirat->hitTestPoint(globalPoint())) knockOut();
}

// Once: the chain stays inside him for many frames, and he can be knocked out only the one time.
void ChainPirat::knockOut() {
    knockedOut_ = true;
    myMC->gotoAndStop(KNOCK_FRAME);
    pirat->die(this);
    playSoundHere("wood_crash vol=0.4");
    if (box) box->changeDensity(LOOSE_BOX_DENSITY);
}

}  // namespace kibbo
