/*
 * Keeps one armed contact: createMyObject finds the floor partner and the hints, and the first
 * touch of that floor turns the block into a wreck, jolts the heroes and shows the hints.
 * WoodBlock's contact handler isn't called, so none of its knocks sound here.
 */
#include "game/mechanisms/blocks/cell.h"

#include "game/characters/heroes/character_hero.h"
#include "game/hints/tip.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr int BROKEN_FRAME = 2;

/// In standard jumps: up to this far to the right, and this far down.
constexpr Point JOLT{0.9, 0.5};

}  // namespace

Cell::Cell(std::string_view tag) : WoodBlock(tag) {
    jumpingThrough = false;
}

void Cell::createMyObject() {
    WoodBlock::createMyObject();
    tips = physWorld->getPairsById(this);
    floor_mc = physWorld->getPairById(this, "groundFon1");
    showTips(false);
}

void Cell::onContactMe(PhysicsMovie* other, EventAddContact&, bool) {
    if (other != floor_mc) return;
    // Clearing the pointer disarms the block, so a later touch of the same floor can't burst it
    // twice.
    floor_mc = nullptr;
    myMC->gotoAndStop(BROKEN_FRAME);
    removeOnlyPhysics();
    playSoundHere("wood_crash");
    for (CharacterHero* hero : getWZ()->vividi) hero->jump(0, randomFraction() * JOLT.x, JOLT.y, true);
    showTips(true);
}

void Cell::showTips(bool on) {
    for (PhysicsMovie* partner : tips) {
        if (auto* tip = dynamic_cast<Tip*>(partner)) tip->show(on);
    }
}

}  // namespace kibbo
