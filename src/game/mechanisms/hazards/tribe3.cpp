/*
 * Counts the items that the heroes take and lets the folk flee after the fifth. Inventory events
 * reach `onInv`, which fades each item into the scheme and, when the count is full, shows the
 * scarecrow as taken and starts one timer; `flee` then starts a second one for the fire's sound.
 * The scheme may be absent, and the count still works.
 */
#include "game/mechanisms/hazards/tribe3.h"

#include "game/app/game.h"
#include "game/characters/character_other.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr std::string_view SCARECROW = "scarecrow";
constexpr std::string_view OUTLINE = "dotted_line";
constexpr double ITEM_FADES_IN_S = 2;
constexpr int FLEEING_FRAME = 2;

}  // namespace

Tribe3::Tribe3(std::string_view tag)
    : PhysicsDontTouch(tag),
      fleeTimer_(
          FLEE_AFTER_MS, [this] { flee(); }, Timer::ONCE),
      fireTimer_(
          FIRE_DIES_MS, [this] { Game::_stopSound(std::exchange(fire_, nullptr)); }, Timer::ONCE) {
    setClassGeneral<CharacterOther>();
    charKillAnimation = CharacterHero::_ANGEL;
}

void Tribe3::setEventListeners(bool on) {
    PhysicsDontTouch::setEventListeners(on);
    addRemEvList(getWZ(), WorkZone::EVENT_INVENTORY, &Tribe3::onInv, on);
}

void Tribe3::createMyObject() {
    // Now that its x is known, which pans the fire.
    fire_ = Game::iAm->playStopLoop(true, fire_, "fire_loop", x());
    scheme_ = physWorld->getPairById(this, "chuchelo_shema");
    if (scheme_) {
        for (DisplayObject* item : scheme_->myMC->children()) {
            if (item->name != OUTLINE) item->setAlpha(0);
        }
    }
    PhysicsDontTouch::createMyObject();
}

void Tribe3::onInv(TextEvent& event) {
    // The scarecrow is itself an inventory name, so it must not count as an item; after the fifth
    // item further events are ignored.
    if (event.text == SCARECROW || items_ >= ITEMS) return;
    if (DisplayObject* item = scheme_ ? scheme_->myMC->child(event.text) : nullptr) {
        runtime().tweens.add(*this, item, {.alpha = 1, .seconds = ITEM_FADES_IN_S});
    }
    if (++items_ < ITEMS) return;
    WorkZone* level = getWZ();
    level->showTookItem(std::string(SCARECROW), level->lastTookMc);
    // `flee` comes 2000 ms from here and the fire's sound stops 1000 ms after that, so it burns on
    // for 3000 ms in all.
    fleeTimer_.start();
}

void Tribe3::flee() {
    if (scheme_) scheme_->visible = false;
    myMC->gotoAndStop(FLEEING_FRAME);
    playSoundHere("screams delay=0.5 vol=0.8");
    playSoundHere("papuas_fall delay=0.6");
    fireTimer_.start();
    removeOnlyPhysics();
}

}  // namespace kibbo
