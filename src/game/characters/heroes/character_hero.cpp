// A hero's set-up, its reactions to a change of state, and its frame tick.

#include "game/characters/heroes/character_hero.h"

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/frame/design_space.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

constexpr double PHONE_SCALE = 1.2;
constexpr double PHONE_LIFT = 0.1;     // radii; keeps the enlarged feet on the ground
constexpr double AUDIBLE_LANDING = 2;  // metres a second
constexpr double ANGEL_RISE = 3;       // px a frame
constexpr double PUSH_SPEED = 2;       // metres a second
constexpr int SWITCH_GRACE_FRAMES = 2;

struct Build {
    double maxPushMass;
    double restitution;
};

// The big hero pushes any mass and does not bounce, the slim one pushes up to 300, and the small
// one up to 100 with the strongest bounce. A tag that is neither slim nor small gets the big one's
// values.
Build buildOf(std::string_view tag) {
    if (tag == CharacterHero::KIBBO_SLIM) return {300, 0.2};
    if (tag == CharacterHero::KIBBO_MINI) return {100, 0.4};
    return {INFINITY, 0};
}

}  // namespace

CharacterHero::CharacterHero(std::string_view tag)
    : Character(tag), mySoundNum(getVividIoundNum(tag)), maxPushMass(buildOf(tag).maxPushMass) {
    *activeKibbo = *oneKibbo = nullptr;
    myRestitution = buildOf(tag).restitution;
    objInfoParams.truncate(TRANSFORM_ATTRIBUTES);
    objInfoParams.add("start_frame", start_frame);
    startIndexForPanel = TRANSFORM_ATTRIBUTES;
    isContactSwitches = true;
    checkButtonModeChanges = false;

    stateAnimationSubstitutes[_THROWING] = _STAND;
    for (const std::string_view label : {_FLATTEN, _FLATTEN2, _VICTORY}) animParams.emplace(label, PLAY_AND_HOLD);
    for (const std::string_view label : {_GLAD, _BORED, _DONTKNOW, _HELLO, _WAKEUP})
        animParams.emplace(label, PLAY_ONCE);
    animParams.emplace("hello2", PLAY_ONCE);
    ani_mc->onEndHandler = [this] { onEndAnim(); };

    createMarks();
    if (Game::isWebLayout) myMC->filters = {Filter::dropShadow(0, 270, 0x666666, 0.4, 1.2, 3, 3)};
    point_mc = myMC->child("point_mc");
    setMouseEnbl(true);
}

// Needs workZone, which enlistHero sets, since the inventory listener below hangs on it.
void CharacterHero::setEventListeners(bool on) {
    Character::setEventListeners(on);
    if (on) boredTimer.setDelay(boredomDelay());
    setRepeatingTimer(boredTimer, on);
    addRemTimer(boredTimer, on);
    if (!on) gestureTimer.stop();

    addRemEvList(physWorld, PhysicsWorld::WORLD_MOUSE_DOWN, &CharacterHero::onWorldMouseDown, on);
    if (physWorld->stage_mouse_up) {
        addRemEvList(stage(), MOUSE_UP, &CharacterHero::onWorldMouseUp, on);
    } else {
        addRemEvList(physWorld, PhysicsWorld::WORLD_MOUSE_UP, &CharacterHero::onWorldMouseUp, on);
    }
    for (DisplayObject* overlay : {static_cast<DisplayObject*>(specAct_mc), static_cast<DisplayObject*>(onePlace_mc)})
        addRemEvList(
            overlay, MOUSE_DOWN, [this] { physWorld->onMouseDownLevel(); }, on);
    addRemOverOutSetter(this, on);
    addRemEvList(
        workZone, WorkZone::EVENT_INVENTORY, [this] { enableMovement = true; }, on);
    physWorld->addElementEvent(this, EVENT_WAKING_UP, on);
}

void CharacterHero::createMyObject() {
    // setScaleX takes the size from this value and the side from its argument: with -0.8 stored, a
    // facing of 1 gives 0.8 and -1 gives -0.8. It has to be stored before the hero is first
    // turned.
    startScaleX = myMC->scaleX();
    increaseHitzone(PHONE_SCALE, PHONE_SCALE);
    if (DisplayObject* legs = myMC->child("legs_alpha_mc")) legs->visible = false;
    collideMyBits = GameSettings::BITS_CHAR;
    collideMaskBits = GameSettings::BITS_CHAR_MASK;
    Character::createMyObject();

    cur_mc->setY(radius);
    hello_cur_mc->setY(radius);
    myMC->setButtonMode(true);
    createActionIcon();
    if (!isDeepSleep(start_frame)) face(x() <= DESIGN_WIDTH / 2);
    if (!isNone(start_frame)) setState(start_frame);
    if (!Game::isWebLayout) {
        // Names the base method on purpose: the hero's own setScaleX turns the drawing and the
        // action plate, and would not enlarge the whole hero.
        DisplayObject::setScaleX(PHONE_SCALE);
        setScaleY(PHONE_SCALE);
        myMC->setY(-PHONE_LIFT * radius);
    }
}

CharacterHero* CharacterHero::kibbo(std::string_view tag) const {
    return workZone->hero(tag);
}

void CharacterHero::tookAction(std::string_view tag, PhysicsMovie* item) {
    workZone->showTookItem(std::string(tag), item);
}

void CharacterHero::announce(EventType<TextEvent> type) {
    workZone->dispatchEvent(type, TextEvent(classS));
}

void CharacterHero::track(std::string_view what) const {
    Game::iAm->trackAlert(classS + " " + std::string(what));
}

void CharacterHero::setScaleX(double facing) {
    if (isDeepSleep(_frame)) return;
    myMC->setScaleX(physWorld->isEditLevel ? facing : facing * std::abs(startScaleX));
    act_plate_mc->setScaleX(myMC->scaleX());
}

bool CharacterHero::isItSpecialState(std::string_view state) {
    return state == _THROW_MINI || state == _HANG || state == _PYRAMID;
}

bool CharacterHero::isActiveState() const {
    return isClimbing() || isFlying() || isGoing() || isPushing() || isSpecialState() || _state == _THROWING;
}

bool CharacterHero::canOpenSwitchs() const {
    // Losing the ground for one or two frames, as on a bump, does not yet take the ability away;
    // the third frame does.
    return (isStanding() || isGoing() || _state == _PYRAMID || _state == _HANG) && framesFalling <= SWITCH_GRACE_FRAMES;
}

bool CharacterHero::cantChangeState() const {
    return (levelFinished && _frame == _VICTORY) || !_visible || isDeepSleep(_state);
}

bool CharacterHero::statePreReaction() {
    setActPlateVisible(isStanding() && _isSelected);
    if (!isStanding()) setActionSelected(false);
    updateLoops();
    // Here _state is already the new state and prevState the one just left. A selected hero who
    // sets off from standing gets firstSpeed, and stopping after a walk restores initialSpeed.
    if (_isSelected && prevState == _STAND && isGoing()) speed = firstSpeed;
    if (prevState == _GO && isStanding()) speed = initialSpeed;
    if (isFlying()) framesFlying = 0;
    if (!isClimbing()) climbLadder = nullptr;
    if (isStanding()) onStand();
    isStanding() ? boredTimer.restart() : boredTimer.stop();
    if (isClimbing() && rectBody) rectBody->wakeUp();
    return true;
}

void CharacterHero::onStand() {
    prevLadder = nullptr;
    // y grows downwards, so this is the falling speed: 2.5 is heard, 2 is not. It has to be read
    // before stopPhysicsGo below.
    if (prevState == _FLY && aBody && velocity().y > AUDIBLE_LANDING) playActionSound("fall");
    if (prevState == _GO && _isSelected && !gotoLadder) gatherGroup();

    const bool endsJump = prevState == _FLY && _frame == _FLY;
    // A hero who lands with the flying label still showing, or who has no firm ground yet, keeps
    // his motion; stopping him here would cut it short.
    if (endsJump || framesFalling != 0 || myGroundsNil()) return;
    stopPhysicsGo();
    // Holds the wheel just until the next tick, as onEF releases it. With a jump or a ladder
    // pending it stays free.
    if (rectBody && !gotoJump && !gotoLadder) holdWheel(true);
}

void CharacterHero::statePostReaction() {
    if (isItSpecialState(prevState)) everySpecAction(false, std::string(prevState), false);
    if (isStanding()) {
        // The goals are used here before the block below clears them. That block asks for the
        // state afresh, so goals survive if the climb or jump has set the hero walking.
        if (gotoLadder) climb(gotoLadder, false, false, false);
        makePendingJump();
    } else {
        setMouseHint({});
    }
    if (!isGoing()) {
        gotoLadder = nullptr;
        gotoJump.reset();
    }
    if (isFlying()) waitLadder = nullptr;
}

void CharacterHero::onEF() {
    if (isFlying()) ++framesFlying;
    Character::onEF();
    holdWheel(false);
    // Tested after Character::onEF, and before the code below that needs the body and the clip. A
    // dead hero just rises as an angel, 30 px in ten frames.
    if (!ani_mc) {  // dead, and out of the physics
        if (_frame == _ANGEL) setY(angelPoint.y -= ANGEL_RISE);
        return;
    }
    if (isSpecialState() && _isOnGround) maybeNeedStrongSleep();
    checkCurActivites();
    landOnHolds();
    countFalling();
    countPushing();
    // The hero was waiting for an occupied ladder and takes it once it is free. Starting to fly
    // cancels the wait in statePostReaction.
    if (waitLadder && isFreeLadder(waitLadder)) {
        climb(waitLadder, true);
        waitLadder = nullptr;
    }
    // A body asleep in mid-flight has come to rest without a landing being noticed; without this
    // the hero would stay in the flying state.
    if (isFlying() && aBody->isSleeping()) setState(_STAND);
    if (_isSelected) showPointerHint();
    // Once whatever flattened the hero no longer overlaps his drawing, he gets up.
    if (flatting_mc && !flatting_mc->hitTestObject(myMC)) {
        flatting_mc = nullptr;
        setState(_STAND);
    }

    // Sets just the sideways speed, 2 or -2 for a speedVector.x of 1 or -1, and hands the vertical
    // one back so that gravity still acts.
    if (isPushing()) setVelocity({speedVector.x * PUSH_SPEED, velocity().y});
    if (_state == _CLIMB && climbLadder) climbLadderStep();
    if (_state == _CABLE && climbLadder) climbCableStep();
    Game::setPanForSound(goSound, x());
}

}  // namespace kibbo
