/*
 * Drives a platform between `startY` and `endY`. Signals come in through `contactMySwitch` or
 * `setMove` and set a direction in `changeMove`; each frame `onEF` then either travels one step or
 * arrives, which stops the lift or turns a shuttling one round. `positionLimit` records the end at
 * which it rests and is `none` on the way, and signals that would push past that end are refused
 * by it. A lift with `maskIt` also carries a box that fills its path on one side and is rebuilt as
 * it moves.
 */
#include "game/mechanisms/lifts/physics_lift.h"

#include "game/characters/heroes/character_hero.h"
#include "game/frame/my_func.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {
namespace {

constexpr double HEAVY_DENSITY = 50;
constexpr double MAX_DRIFT = 1;  // pixels
constexpr double RIDER_SPEED_FACTOR = 1.5;
constexpr double ANCHOR_HALF_SIZE = 0.01;  // metres

}  // namespace

PhysicsLift::PhysicsLift(std::string_view tag) : PhysicsMovedBy(tag) {
    sndMove = std::string("1");  // GCC 12 at -O2 sees an overrun in assigning the bare literal
    objInfoParams.add("dy", dy);
    objInfoParams.add("useInMc", useInMc);
    objInfoParams.add("auto", isAuto);
    objInfoParams.add("maskIt", maskIt);
}

void PhysicsLift::setEventListeners(bool on) {
    PhysicsMovedBy::setEventListeners(on);
    physWorld->addElementEvent(this, EVENT_LIFT_READY, on);
}

void PhysicsLift::createMyObject() {
    for (Character* character : physWorld->getInherited<Character>()) allLiftElements.push_back(character);
    myDensity = isPusher ? HEAVY_DENSITY : 0;
    myRestitution = 0;
    jumpingThrough = maskIt == 0;
    PhysicsMovedBy::createMyObject();
    aBody->setVehicle(true);
    canSwimInWater = true;

    if (const MovieClip* in_mc = myMC->clip("in_mc")) inStartY = in_mc->y();
    startX = x();
    startY = y();
    endY = startY + dy;
    // The sign of the way from start to end, by which directions are multiplied so that one test
    // serves lifts that go up and lifts that go down.
    moveSide = dy < 0 ? -1 : 1;
    if (isPusher) createPusher();
    // Begins against the way on purpose: the first frame finds the lift at its start, arrives
    // there and turns it towards the end.
    if (isAuto && dy != 0) move_ = -moveSide;
    rebuildZone();
}

void PhysicsLift::createPusher() {
    physics::Body* anchor = physWorld->m_world->createBody({.position = getPos()});
    // With category and mask 0 the anchor collides with nothing; it only gives the joint a fixed
    // point.
    anchor->addBox({}, ANCHOR_HALF_SIZE, ANCHOR_HALF_SIZE, 0, {}, {.category = 0, .mask = 0});
    pusherJoint_ = physWorld->m_world->createPrismaticJoint(*anchor, *aBody, getPos(), {0, -1},
                                                            {.enabled = true, .maxForce = maxMotorForce});
}

std::optional<ElementRecord> PhysicsLift::getObjectInfo() {
    if (aBody && !physWorld->isEditLevel) setY(startY);  // the editor has put it back, and may have moved it since
    return PhysicsMovedBy::getObjectInfo();
}

void PhysicsLift::setPositionSpecial(Point) {
    if (!useInMc) return;
    // The inner clip takes the whole offset while the outer one stays at the start: with `startY`
    // 100 and `y()` 130, `in_mc` moves by 30 and the lift's clip returns to 100. This is why
    // `onEF` fetches y from the body before it reckons the next step.
    if (MovieClip* in_mc = myMC->clip("in_mc")) in_mc->setY(inStartY + y() - startY);
    setY(startY);
}

void PhysicsLift::contactMySwitch(bool on, PhysicsSwitcher* switcher) {
    if (switcher && on) switchesOn_.insert(switcher->uniqueId());
    if (switcher && !on) switchesOn_.erase(switcher->uniqueId());
    // With several switches the lift stays on until the last of them is off. They are kept by id,
    // so a repeated signal from one counts once.
    isSwitchedOn = switcher ? !switchesOn_.empty() : on;
    setMovementDepengingOnSwitcher();
}

void PhysicsLift::setMovementDepengingOnSwitcher() {
    if (positionLimit != (isSwitchedOn ? Limit::end : Limit::start)) changeMove(isSwitchedOn ? moveSide : -moveSide);
}

void PhysicsLift::setMove(double move) {
    const double towardsEnd = move * moveSide;
    // Multiplying by `moveSide` makes a positive value mean towards the end: a lift with `dy` -100
    // has `moveSide` -1, so a move of -1 gives 1.
    if ((positionLimit == Limit::end && towardsEnd > 0) || (positionLimit == Limit::start && towardsEnd < 0)) return;
    changeMove(move);
    isSwitchedOn = move != 0;
}

void PhysicsLift::changeMove(double move) {
    if (move == move_) return;
    // A shuttling lift cannot be stopped here: a 0 becomes the opposite direction, which is how
    // `arrive` turns it round.
    if (isAuto && dy != 0 && move == 0) move = move_ > 0 ? -1 : 1;
    move_ = move;

    if (pusherJoint_) {
        // The motor holds a pusher at rest and must let go while `travel` sets its speed. Lifts
        // without a joint change their density instead.
        pusherJoint_->enableMotor(move_ == 0);
    } else {
        changeDensity(move_ == 0 ? 0 : HEAVY_DENSITY);
    }
    if (move_ == 0) {
        setVelocity({});
        playStopLoopSound(false);
    } else {
        // At once, so that a signal which takes this one back within the frame is not refused.
        positionLimit = Limit::none;
        wakeUp();
    }
}

void PhysicsLift::onEF() {
    if (std::abs(x() - startX) >= MAX_DRIFT) setPos(Point{startX, getPosW().y});
    if (move_ == 0) return;

    setY(getPosW().y);
    const double next = y() + move_ * m;
    const bool towardEnd = move_ * moveSide > 0;
    // Looks one step ahead so that the lift does not overshoot. From 100 to 50 with `m` 2, at y 52
    // the next is 50 and it travels; at 51 the next is 49, past the end, and it is set on 50
    // exactly.
    if (towardEnd ? (next - endY) * moveSide <= 0 : (next - startY) * moveSide >= 0) {
        travel();
    } else {
        arrive(towardEnd);
    }
    rebuildZone();
}

void PhysicsLift::travel() {
    setVelocity({0, move_ * m});
    if (move_ > 0) {
        // Riders go down half as fast again as the floor, 3 against 2 for `m` 2, which keeps them
        // on it. A hero is pushed only while this lift is the ground under him.
        liftVelocityDown = move_ * m * RIDER_SPEED_FACTOR;
        for (PhysicsMovie* rider : allLiftElements) {
            const auto* hero = dynamic_cast<CharacterHero*>(rider);
            if (!hero || hero->myGrounds1() == this) rider->setVelocity({0, liftVelocityDown});
        }
    }
    positionLimit = Limit::none;
    playStopLoopSound(true);
}

void PhysicsLift::arrive(bool atEnd) {
    setPos(Point{x(), atEnd ? endY : startY});
    changeMove(0);
    setVelocity({0, move_ * m});  // one that shuttles has turned round, and must not run on past its end
    // Must follow `changeMove`, which resets the limit to `none` when a shuttling lift turns, and
    // precede the event, so that a listener finds the lift already at its end.
    positionLimit = atEnd ? Limit::end : Limit::start;
    if (isSwitchedOn) dispatchEvent(EVENT_LIFT_READY, TextEvent(atEnd ? "end" : "start"));
    playStopLoopSound(false);
}

void PhysicsLift::rebuildZone() {
    if (maskIt == 0 || myShapeMcs.empty() || (zone_ && myDensity == 0)) return;
    // -1 fills the path below the lift and 1 the path above it. With ends at 100 and 50 and the
    // lift at 80, the height is 20 for -1 and 30 for 1.
    const double height = maskIt == -1 ? std::max(startY, endY) - y() : y() - std::min(startY, endY);
    if (height <= 0) return;

    if (zone_) {
        // The old box leaves both the list and the body before the new one is added, so that
        // `myShapes` keeps no pointer to a removed shape.
        MyFunc::removeArrElement(myShapes, zone_);
        aBody->removeShape(zone_);
    }
    const DisplayObject& first = *myShapeMcs.front();
    // Half the height away from the first shape's centre, so that the box begins there and reaches
    // to the far end of the path.
    const Point centre{first.x() * scaleX(), first.y() * scaleY() - maskIt * height / 2};
    const Point half = Point{first.width() * std::abs(scaleX()), height} / (2 * PIXELS_PER_METRE);
    zone_ = aBody->addBox(centre / PIXELS_PER_METRE, half.x, half.y, 0, {.density = myDensity},
                          {collideMyBits, collideMaskBits});
    if (zone_) myShapes.push_back(zone_);
}

}  // namespace kibbo
