/*
 * Drives a throwable through its four states. Each tick moves it between inactive and ready by
 * whether the current hero touches it, a press while ready starts the aim, and STATE_ACTION lets
 * the arrow throw. All of this passes through setTargetState, which sets the glow, tip, sound and
 * button mode before it turns to the hero or the arrow. A throw needs the arrow that the hero gave
 * through setThrowArrow.
 */
#include "game/mechanisms/throwing/item_throw.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr Filter READY_GLOW = Filter::glow(0xFFFFFF, 1, 10, 2);
constexpr Point TIP_PLACE{0, -20};

// Metres a second above which an impact is heard.
constexpr double LOUD_SIDEWAYS = 10;
constexpr double LOUD_DOWNWARDS = 3;
constexpr int ROCK_SOUNDS = 3;

}  // namespace

ItemThrow::ItemThrow(std::string_view tag) : PhysicsMovie(tag) {
    setMouseEnbl(true);
    objInfoParams.add("throw_disable", throw_disable);
    objInfoParams.add("speedK", speedK);
    objInfoParams.add("sound", sound);
    objInfoParams.add("angleUp", angleUp);
}

void ItemThrow::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&ItemThrow::onEF, on);
    setContactListeners(on);
}

void ItemThrow::createMyObject() {
    PhysicsMovie::createMyObject();
    // Worked out here and not in the constructor, because a subclass sets its own power after this
    // constructor has run. With the defaults it is 1.4 * 1; a value of 0 keeps onEF from doing
    // anything.
    if (!throw_disable) canBeThrown = power * speedK;
}

void ItemThrow::onEF() {
    if (canBeThrown == 0) return;
    const CharacterHero* hero = getWZ()->currentKibbo;
    if (!hero) {
        setTargetState(STATE_NO);
    } else if (targetState_ == STATE_NO) {
        if (hero->isGoState() && hero->hitTestObject(this)) setTargetState(STATE_READY);
    } else if (!always_available && !hero->hitTestObject(this)) {
        setTargetState(STATE_NO);
    }
}

void ItemThrow::setTargetState(std::string_view next) {
    targetState_ = next;
    const bool ready = next == STATE_READY;
    setFilters(ready ? std::vector{READY_GLOW} : std::vector<Filter>{});
    hideTipClick();
    if (ready) showTipClick(TIP_PLACE);
    if (next == STATE_TARGET) playSoundHere("apple_sound");
    setButtonMode(ready);

    CharacterHero* hero = getWZ()->currentKibbo;
    if (next == STATE_ACTION) {
        onAction();
    } else if (hero && next == STATE_TARGET) {
        hero->beginThrowSmth(this, arrowParams());
    } else if (hero) {
        // Both inactive and ready end up here, so going back to either of them during an aim also
        // ends that aim.
        hero->stopThrowSmth(this);
    }
}

ThrowArrowParams ItemThrow::arrowParams() const {
    return {.soundThrow = soundThrow,
            .isVertical = isVertival,
            .angularRotation = angularRotation,
            .isOppositeSide = isOppositeSide,
            .onThrowSound = onThrowSound,
            .maxPower = maxPower};
}

void ItemThrow::setFilters(std::vector<Filter> list) {
    if (Game::isWebLayout) myMC->filters = std::move(list);
}

void ItemThrow::onAction() {
    if (throw_mc) throw_mc->throwIt(false, realItem);
}

void ItemThrow::onContactMe(PhysicsMovie* other, EventAddContact&, bool) {
    if (isNone(sound) || other->isFamily<CharacterHero>()) return;
    // Sideways speed counts in both directions, vertical speed only downwards, and passing one
    // limit is enough: (4, 3) is silent, while (-11, 0) and (4, 3.5) are heard.
    if (std::abs(velocity().x) <= LOUD_SIDEWAYS && velocity().y <= LOUD_DOWNWARDS) return;
    // Rock hits take turns: hit_rock1, hit_rock2, hit_rock3, then hit_rock1 again.
    playSoundHere(sound == "hit_rock" ? sound + std::to_string(rockHits_++ % ROCK_SOUNDS + 1) : sound);
}

void ItemThrow::mouseDown() {
    if (targetState_ == STATE_READY) {
        setTargetState(STATE_TARGET);
    } else {
        PhysicsMovie::mouseDown();
    }
}

}  // namespace kibbo
