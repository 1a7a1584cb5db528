// The pyramid, the hang, throwing the smallest hero and throwing things.

#include <algorithm>

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/my_func.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/switches/physics_switcher.h"
#include "game/mechanisms/switches/physics_wheel.h"
#include "game/mechanisms/throwing/item_throw.h"

namespace kibbo {
namespace {

// Beyond these the action would leave the field.
constexpr double LOWEST_HANG_Y = 350;
// The y axis points down, so a hero at y 140 is too high for the pyramid and one at y 360 too low
// for the hang. Exactly 150 or 350 still passes.
constexpr double HIGHEST_PYRAMID_Y = 150;

constexpr double ICON_RISE = 14;  // px above the head
// Scales both the flight that the arrow previews and the jump itself, so the two agree.
constexpr double MINI_THROW_POWER = 1.7;

/// From the thrower's origin to the hero whom it holds up.
Point throwOrigin(bool facesRight) {
    return Game::isWebLayout ? Point{7, -42} : Point{facesRight ? 28. : 12., -70};
}

}  // namespace

// The throw is offered by one hero and performed by another; in the other two rows one hero does
// both. Each hero offers exactly one row, which `ownActivity` relies on.
PerRun<std::vector<HeroActivity>> CharacterHero::VIVIDI_ACTIVITIES{{
    {_THROW_MINI, KIBBO_MINI, KIBBO_SLIM, {KIBBO_SLIM, KIBBO_MINI}, {4, 3, 4, 8, 5}},
    {_PYRAMID, KIBBO_BIG, KIBBO_BIG, {KIBBO_BIG, KIBBO_SLIM, KIBBO_MINI}, {5, 9, 6, 4, 4}},
    {_HANG, KIBBO_SLIM, KIBBO_SLIM, {KIBBO_SLIM, KIBBO_BIG, KIBBO_MINI}, {3, 7, 5, 8, 6}},
}};

// The name has to be in the table, since the result of the search is dereferenced unchecked.
const HeroActivity& CharacterHero::activityNamed(std::string_view act) {
    return *std::find_if(VIVIDI_ACTIVITIES->begin(), VIVIDI_ACTIVITIES->end(),
                         [act](const HeroActivity& activity) { return activity.name == act; });
}

HeroActivity& CharacterHero::ownActivity() const {
    return *std::find_if(VIVIDI_ACTIVITIES->begin(), VIVIDI_ACTIVITIES->end(),
                         [this](const HeroActivity& activity) { return activity.ico == classS; });
}

void CharacterHero::createActionIcon() {
    // The origin is the wheel's centre, so the head is at `radius - height`. With radius 20 and
    // height 60 that is -40, and the icon goes to -54.
    act_mc = addChildExt(act_plate_mc, makeIcon(ownActivity().name), 0, radius - myMC->height() - ICON_RISE);
    act_mc->visible = false;
    act_mc->setButtonMode(true);

    const auto highlight = [this](bool on) {
        act_mc->child("down_mc")->setAlpha(on ? 1 : 0.8);
        act_mc->setScale(on ? 1.1 : 1);
    };
    highlight(false);
    act_mc->listen(MOUSE_OVER, this, [this, highlight] { highlight(!physWorld->mouseBusy); });
    act_mc->listen(MOUSE_OUT, this, [highlight] { highlight(false); });
    act_mc->listen(CLICK, this, [this] {
        if (!physWorld->mouseBusy) doAct(ownActivity().name);
    });
}

bool CharacterHero::canDo(const HeroActivity& activity) const {
    if (!myDynamicGroup || !canMove || !canMakeSpecial || (Game::isWebActions && physWorld->mouseBusy)) return false;
    // Parts count from 1. In part 2 the pyramid's entry is 9, so it is refused at level 8 and
    // allowed from 9 on.
    if (Game::iAm->numberLevel < activity.level.at(Game::partNo - 1)) return false;
    if (activity.name == _HANG && y() > LOWEST_HANG_Y) return false;
    if (activity.name == _PYRAMID && y() < HIGHEST_PYRAMID_Y) return false;
    return std::all_of(activity.uses.begin(), activity.uses.end(),
                       [this](std::string_view tag) { return MyFunc::hasArrElement(myDynamicGroup->arr, kibbo(tag)); });
}

void CharacterHero::checkCurActivites(bool force) {
    kActivities = 0;
    // When this is skipped the count stays 0, but `enabled` keeps what the last check found.
    if (act_mc && (force || Game::isWebLayout || act_plate_mc->visible)) {
        HeroActivity& activity = ownActivity();
        activity.enabled = canDo(activity);
        act_mc->visible = activity.enabled && Game::isWebLayout;
        if (activity.enabled) ++kActivities;
    }
    if (_isSelected) setCurVis();
}

// Runs on the hero who offers the action and hands it to the performer, who may be another.
void CharacterHero::doAct(std::string_view act) {
    CharacterHero* performer = kibbo(activityNamed(act).main);
    if (!performer) return;
    if (act == _THROW_MINI) {
        performer->face(scaleX() > 0);
        // Played here, in the voice of the hero who offers the throw, because `everySpecAction`
        // stays silent for this action.
        playActionSound("action");
    } else if (const PhysicsMovie* target = getNearestSwitch(act)) {
        performer->face(x() < target->getCenterGraphicsX());
    }
    performer->doActionNow(act);
    announce(SPECIAL_ACTION);
}

/// The switch or wheel that the action may be meant for: one above for the pyramid, one below for the hang.
PhysicsMovie* CharacterHero::getNearestSwitch(std::string_view act) const {
    // Only the horizontal distance counts; the height merely rules candidates out below. On a tie
    // the first one found stays, and switches come before wheels.
    const auto distance = [this](const PhysicsMovie* element) { return std::abs(x() - element->getCenterGraphicsX()); };
    PhysicsMovie* nearest = nullptr;
    for (const Family family : {Family(typeid(PhysicsSwitcher)), Family(typeid(PhysicsWheel))}) {
        for (PhysicsMovie* candidate : physWorld->getClassG(family)) {
            if (act == _PYRAMID ? candidate->y() > y() : candidate->y() < y()) continue;
            if (!nearest || distance(candidate) < distance(nearest)) nearest = candidate;
        }
    }
    return nearest;
}

void CharacterHero::doActionNow(std::string_view act) {
    setSelected(true);
    everySpecAction(true, act);
    // Tests the state and not `act`, because the change of state may have been refused, and then
    // there is nothing to aim.
    if (_state == _THROW_MINI) {
        CharacterHero* mini = kibbo(KIBBO_MINI);
        showThrowArrow(mini, position() + throwOrigin(scaleX() > 0));
        // Mini leaves as a jump does, which is steeper than the aim: the arrow shows his real way.
        throw_mc->showFlight(mini->jumpVelocity(MINI_THROW_POWER, MINI_THROW_POWER));
    }
    if (DisplayObject* zone = myMC->clip("in_mc")->child("zone_mc")) zone->visible = false;
}

void CharacterHero::stopAct() {
    // Passes the table's own name, so that `act` does not depend on `_state`, which is overwritten
    // before `act` is last used.
    if (isSpecialState()) everySpecAction(false, activityNamed(_state).name);
}

// Starts or ends an action on its performer. Without `changeState` a start goes on only if the
// hero is already in that state.
void CharacterHero::everySpecAction(bool on, std::string_view act, bool changeState) {
    track(std::string(act) + (on ? " true" : " false"));
    if (changeState) setState(on ? act : _STAND);
    if (on && _state != act) return;  // refused: nobody is to vanish

    // The performer's clip shows its partners.
    for (const std::string_view tag : activityNamed(act).uses) {
        CharacterHero* partner = kibbo(tag);
        if (!partner || partner == this) continue;
        // A hidden hero keeps its state, so a walk or a push has to end before it vanishes.
        if (on && (partner->isGoing() || partner->isPushing())) partner->halt();
        partner->setVisible(!on);
    }
    if (act != _THROW_MINI) {
        playActionSound(on ? "action" : "end_action");
    } else if (!on) {
        removeThrowArrow();
    }
    if (!on) specAct_mc->removeChildren();
}

void CharacterHero::showThrowArrow(PhysicsMovie* object, Point at, const ThrowArrowParams& params) {
    removeThrowArrow();
    throw_mc = make<ThrowArrow>(*physWorld);
    throw_mc->myParams = params;
    throw_mc->throwObject_mc = object;
    // Always in the field's upper layer, even where the field is upright: the field is zoomed on a phone, and the
    // arrow has to stand where the object stands and aim by the pointer as the field sees it.
    addChildExt(physWorld->underObjsMc, throw_mc, at.x, at.y);
}

void CharacterHero::removeThrowArrow() {
    // The field is emptied before the arrow is removed, so code reached from the removal finds no
    // arrow. Without an arrow this does nothing.
    if (const Ref<ThrowArrow> arrow = std::exchange(throw_mc, nullptr)) arrow->removeMe();
}

void CharacterHero::throwMiniNow() {
    // `stopAct` clears `throw_mc`, so this reference keeps the arrow alive until its aim has been
    // read. Stopping first also makes the partner visible again before he flies.
    const Ref<ThrowArrow> arrow = throw_mc;
    CharacterHero* mini = kibbo(KIBBO_MINI);
    stopAct();
    if (!arrow || !mini) return;
    mini->throwMyKibbo(*this, *arrow);
    playMySound(getSound(mini->mySoundNum, "end_action"));
    announce(SPECIAL_ACTION_END);
}

void CharacterHero::throwMyKibbo(CharacterHero& thrower, ThrowArrow& arrow) {
    const Point aim = arrow.getVector();
    setState(_STAND);  // hidden, it may have missed a landing
    arrow.throwIt(true, this);
    // An aim of (2, -3) gives a velocity of (3.4, -5.1). The jump is silent because the thrower's
    // side plays the sound that ends the action.
    jump(0, aim.x * MINI_THROW_POWER, aim.y * MINI_THROW_POWER, true, false);
    showAnimation(_FLY_MINI);
    setSelected(true);
    // The members share this record, so for those left behind too it now lists only the thrown
    // hero.
    if (myDynamicGroup) myDynamicGroup->arr = {this};
    thrower.face(aim.x > 0);
}

void CharacterHero::beginThrowSmth(PhysicsMovie* item, const ThrowArrowParams& params) {
    // One aim at a time: a second item is ignored while an arrow is up.
    if (throw_mc) return;
    setState(_THROWING);
    showThrowArrow(item, item->position(), params);
    throw_mc->m = item->canBeThrown;
    item->aBody->setAngularVelocity(0.1);
    if (item->isFamily<ItemThrow>()) static_cast<ItemThrow*>(item)->setThrowArrow(throw_mc);
}

void CharacterHero::stopThrowSmth(PhysicsMovie* item) {
    // Only the item being aimed can end the aim, so a late or repeated call for another leaves the
    // state alone.
    if (!throw_mc || throw_mc->throwObject_mc != item) return;
    setState(_STAND);
    removeThrowArrow();
}

// Needs an arrow. An `ItemThrow` is only told to act, and its arrow stays for now; anything else
// is thrown here, and the aim ends after that because the throw still needs the arrow.
void CharacterHero::throwNow() {
    PhysicsMovie* item = throw_mc->throwObject_mc;
    if (item->isFamily<ItemThrow>()) return static_cast<ItemThrow*>(item)->setTargetState("action");
    throw_mc->throwIt(false);
    stopThrowSmth(item);
}

}  // namespace kibbo
