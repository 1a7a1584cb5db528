// What a hero stands on, walks into, pushes and passes through.

#include "game/characters/char_up_rect.h"
#include "game/characters/character_other.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/contacts.h"
#include "game/mechanisms/climbing/ladder.h"
#include "game/mechanisms/conveyors/physics_conveyour.h"
#include "game/mechanisms/jumping/physics_trampoline.h"
#include "game/mechanisms/platforms/physics_moving.h"
#include "game/mechanisms/solids/physics_char_not_through.h"
#include "game/mechanisms/throwing/item_throw.h"

namespace kibbo {
namespace {

// Components of a contact's normal.
constexpr double FLOOR_NORMAL = 0.7;  // slopes of up to 45 degrees
constexpr double SLOPE_NORMAL = 0.05;
constexpr double WALL_NORMAL = 0.95;

// Metres a second.
constexpr double PAINFUL_FALL = 2;
constexpr double AT_REST = 0.2;

// Frames.
constexpr int TAKE_OFF_FRAMES = 2;
constexpr int EDGE_HOP_FRAME = 2;
constexpr int FALL_GRACE_FRAMES = 10;
constexpr int PUSH_GRACE_FRAMES = 9;
constexpr int WEDGED_FRAMES = 8;  // a third of a second

constexpr double EDGE_HOP_VX = 0.4;
constexpr double EDGE_HOP_DAMPING = 5;

bool isPlainBlock(const PhysicsMovie* element) {
    return element && element->myDensity == 0 &&
           (element->isFamily<PhysicsMovie>() || element->isFamily<PhysicsCharNotThrough>());
}

}  // namespace

void CharacterHero::setOnGround(bool on) {
    _isOnGround = on;
    if (on) {
        if (!isActiveState() || isFlying()) setState(_STAND);
    } else if (!isFlying() && !isClimbing()) {
        setState(_FLY);
        if (isFlying()) showAnimation(_FLY_DOWN);
    }
}

void CharacterHero::addDelGround(PhysicsMovie* ground, bool add) {
    if (add) {
        myGrounds[ground->uniqueOrGroupId()] = ground;
    } else {
        lastDelGround = ground;
        myGrounds.erase(ground->uniqueOrGroupId());
    }
    // A start would toss a bouncy hero into the air.
    if (ground->aBody->isVehicle()) {
        for (physics::Shape* shape : myShapes) shape->setRestitution(add ? 0 : *myRestitution);
    }
    addRemEvList(
        ground, REMOVED_PHYSICS, [this, ground] { addDelGround(ground, false); }, add);
}

void CharacterHero::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    Character::onContactMe(other, contact, isAdd);
    if (!ani_mc) return;  // it has died, perhaps of this very contact
    const Point normal = contact.point.normal;
    const bool fromBelow = normal.y <= -FLOOR_NORMAL;

    if (!isAdd && myGrounds.contains(other->uniqueOrGroupId())) {
        addDelGround(other, false);
        if (myGroundsNil()) framesFalling = 1;
        isBouncing = velocity().y < 0;
    }
    if (!isAdd) std::erase_if(holds, [other](const Hold& hold) { return hold.element == other; });
    if (isAdd && normal.y < 0 && myGroundsNil() && isLanding(*other)) holds.push_back({other, normal});
    if (isAdd && fromBelow && isLanding(*other)) {
        framesFalling = 0;
        setOnGround(true);
        addDelGround(other, true);
    }
    if (isAdd && other == myGrounds1())
        isOnSlope = fromBelow && std::abs(normal.x) > SLOPE_NORMAL && other->aBody->isStatic();
    if (isAdd && normal.y >= FLOOR_NORMAL && other->velocity().y > PAINFUL_FALL) {
        showAnimation(_FLATTEN2);
        playOuch();
    }
    if (isAdd && isGoing() && std::abs(normal.x) > WALL_NORMAL && normal.x * speedVector.x < 0) meetWall(*other);
    if (!isAdd && isPushing() && other == pushObj) framesPushing = 1;
}

/// Edges too steep to stand on may still hold a hero up between them, as the two sides of a gap narrower than his
/// wheel do. Together they are a floor when they push him upwards as firmly as one that he could stand on, and he
/// lands on all of them; else he would hang there in his fall for ever, deaf to every order. A steep edge and a wall
/// beside it push him mostly sideways, yet they may wedge him so that he does not move at all: once he has hung
/// still on them for a moment, they are his floor too.
void CharacterHero::landOnHolds() {
    const std::vector<Hold> touched = std::exchange(holds, {});
    const bool still = !touched.empty() && myGroundsNil() && velocity().length() < AT_REST;
    framesHeldStill = still ? framesHeldStill + 1 : 0;
    if (!myGroundsNil() || touched.empty()) return;
    Point sum;
    for (const Hold& hold : touched) sum = sum + hold.normal;
    if (sum.y > -FLOOR_NORMAL * sum.length() && framesHeldStill < WEDGED_FRAMES) return;
    framesHeldStill = 0;
    framesFalling = 0;
    setOnGround(true);
    for (const Hold& hold : touched) addDelGround(hold.element, true);
}

bool CharacterHero::isLanding(const PhysicsMovie& ground) const {
    if (ground.isFamily<PhysicsTrampoline>() || ground.isFamily<Ladder>()) return false;
    if (myGrounds.contains(ground.uniqueOrGroupId())) return false;
    // What a jump touches as it takes off is no landing: the block beside the one that it leaves, or the thorns that
    // bounce the hero away, which would otherwise stand it in the air at once.
    return !isFlying() || framesFlying >= TAKE_OFF_FRAMES;
}

void CharacterHero::meetWall(PhysicsMovie& wall) {
    if (canPush(wall)) {
        setState(_PUSH);
        pushObj = &wall;
        framesPushing = 0;
        return;
    }
    gotoLadder = nullptr;
    if (autoJump() && wall.tryJump) {
        jumpSide(speedVector.x, true);
    } else {
        setState(_STAND);
    }
}

bool CharacterHero::canPush(PhysicsMovie& body) const {
    if (!body.pushMe || body.myDensity == 0 || body.myMass() >= maxPushMass) return false;
    if (body.isFamily<ItemThrow>() && !static_cast<ItemThrow&>(body).throw_disable) return false;
    return _isOnGround && !gotoJump && !gotoLadder && (_isSelected || classS == KIBBO_BIG);
}

bool CharacterHero::ShouldCollide(PhysicsMovie* other, physics::Shape* otherShape, PhysicsMovie* mine) {
    if (getChar(other) == this) return false;
    if (other->isFamily<PhysicsMoving>()) return meetsPlatform(*other);
    // A trampoline is met only to bounce from. One that is off would hold a falling hero in his flight for ever,
    // since it is never ground: he falls through it instead.
    if (auto* trampoline = dynamic_cast<PhysicsTrampoline*>(other)) return isFlying() && trampoline->isOn;
    return jumpingCharCollide(other, otherShape, mine);
}

bool CharacterHero::meetsInFlight(const physics::Shape& mine, const physics::Shape& otherShape, Point at,
                                  bool rising) const {
    PhysicsMovie* other = elementOf(otherShape.body());
    if (!other) return true;
    if (Character::getChar(other) == this) return false;
    if (other->isFamily<PhysicsMoving>()) return true;
    if (const auto* trampoline = dynamic_cast<const PhysicsTrampoline*>(other)) return trampoline->isOn;
    if (const auto* character = dynamic_cast<const CharacterOther*>(other); character && !character->collideChars)
        return false;
    const bool isUpperBox = dynamic_cast<const CharUpRect*>(elementOf(mine.body())) != nullptr;
    return meetsOneWay(*other, isUpperBox, at, rising);
}

/// A platform that comes down on a hero presses it flat instead of crushing it into the ground.
bool CharacterHero::meetsPlatform(PhysicsMovie& platform) {
    const Rect slab = getObjBounds(&platform);
    const Rect wheel = getObjBounds(this);
    if (wheel.right() < slab.left() || wheel.left() > slab.right() || y() < slab.bottom()) return true;
    setState(_FLATTEN);
    flatting_mc = &platform;
    return false;
}

void CharacterHero::countFalling() {
    if (!_isOnGround || isPushing() || framesFalling == 0) return;
    const bool meantToStop = isStanding() || (isGoing() && goPoint && isComeTo(*goPoint, 1));
    if (framesFalling == EDGE_HOP_FRAME && meantToStop && isPlainBlock(lastDelGround) && !waitLadder) regainGround();
    if (++framesFalling > FALL_GRACE_FRAMES) setOnGround(false);
}

/// One who has slipped over an edge hops back. One who lost the ground on the way up has only bounced off it as he
/// landed: there is no edge to hop back to, and a hop would shove him aside, so he drops where he is.
void CharacterHero::regainGround() {
    const Point moving = velocity();
    if (isBouncing) {
        setCharVelocity({});
        aBody->setAngularVelocity(0);
    } else {
        jump(0, moving.x < 0 ? EDGE_HOP_VX : -EDGE_HOP_VX, -moving.y / EDGE_HOP_DAMPING, true, false);
    }
}

void CharacterHero::countPushing() {
    if (!isPushing() || framesPushing == 0 || ++framesPushing <= PUSH_GRACE_FRAMES) return;
    pushObj = nullptr;
    setState(_STAND);
}

void CharacterHero::maybeNeedStrongSleep() {
    const PhysicsMovie* ground = myGrounds1();
    if (framesFalling != 0 || aBody->isSleeping() || !ground || ground->isFamily<PhysicsConveyour>()) return;
    const bool rollsDownhill = isOnSlope && velocity().y > 0;
    // A sleeper wakes with the speed of its vehicle, so this is also what keeps a rider in its place.
    if (std::abs(velocity().y) < AT_REST || rollsDownhill || ground->aBody->isVehicle()) stopPhysicsGo();
}

void CharacterHero::putToSleep() {
    if (isClimbing() || (framesFalling == 0 && std::abs(velocity().y) < AT_REST)) Character::putToSleep();
}

/// From a stop to the next frame the wheel is static, so that the stop is dead. Not on a vehicle, which it would jam.
void CharacterHero::holdWheel(bool on) {
    if (on && myGrounds1() && myGrounds1()->aBody->isVehicle()) return;
    if (std::exchange(isWheelHeld, on) != on) setStatic(on);
}

void CharacterHero::wakeUp() {
    holdWheel(false);
    Character::wakeUp();
}

}  // namespace kibbo
