#include "game/hints/edu_finger.h"

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/switches/pult.h"

namespace kibbo {
namespace {

constexpr double REST_AFTER_THROW_SECONDS = 2;

}  // namespace

void EduFinger::setEventListeners(bool on) {
    Tip::setEventListeners(on);
    addRemTimer(followTimer, on && teachesThrow());
}

void EduFinger::show(bool on, bool hideOthers) {
    Tip::show(on, hideOthers);
    if (!on) return gesture().stop();
    gesture().play();
    if (parent()) returnToMyPlace();
}

/// A finger whose clip has variants moves inside the one it shows; the others are one gesture from end to end.
MovieClip& EduFinger::gesture() {
    MovieClip* variant = myMC->clip("in_mc");
    return variant ? *variant : *myMC;
}

/// Hidden elements lie at the bottom of the layer. It rises above those listed before it, and above the panel of a
/// console among them, whose buttons it may be teaching; it disturbs no other.
void EduFinger::returnToMyPlace() {
    int myPlace = parent()->childIndex(this);
    for (const PhysicsMovie* element : physWorld->physObjs) {
        if (element == this) break;
        myPlace = std::max(myPlace, parent()->childIndex(element));
        const auto* console = dynamic_cast<const Pult*>(element);
        if (console && console->panel() && console->panel()->parent() == parent())
            myPlace = std::max(myPlace, parent()->childIndex(console->panel()));
    }
    parent()->addChildAt(this, myPlace);
}

void EduFinger::onCharSelected(TextEvent& event) {
    if (teachesThrow() && event.as(CharacterHero::SPECIAL_ACTION)) {
        myMC->gotoAndPlay("pull");
    } else if (teachesThrow() && event.as(CharacterHero::SPECIAL_ACTION_END)) {
        myMC->stop();
        funcLater([this] { myMC->gotoAndPlay("begin"); }, REST_AFTER_THROW_SECONDS);
    } else {
        Tip::onCharSelected(event);
    }
}

void EduFinger::followSlim() {
    if (const CharacterHero* slim = getWZ()->hero(CharacterHero::KIBBO_SLIM)) myMC->setX(slim->x() - x());
}

}  // namespace kibbo
