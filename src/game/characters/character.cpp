/*
 * Moves a figure made of a rolling wheel and, if its clip has an outline for one, an upright box
 * tied to it. `go` stores a target and a direction, and `onEF` turns the wheel each frame until
 * `isComeTo` reports the arrival; `jump` gives one push from a standing or walking state. Every
 * change of state goes through `setState`, which also picks the label to show. Position, velocity,
 * sleep and waking are applied to both bodies, so that the joint need not drag one after the
 * other.
 */
#include "game/characters/character.h"

#include <stdexcept>
#include <utility>

#include "game/app/game.h"
#include "game/characters/char_up_rect.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/lifts/physics_lift.h"

namespace kibbo {
namespace {

constexpr double CHAR_FRICTION = 10;
constexpr double BOX_ANCHOR_RISE = 0.01;   // metres
constexpr double JUMP_ACCELERATION = 330;  // metres a second squared, for one step
constexpr double JUMP_BACK_STEP = 2;       // px
constexpr double ARRIVAL_TOLERANCE = 15;   // px

}  // namespace

Character* Character::getChar(PhysicsMovie* element) {
    // Asked first because an upper box is not a `Character` itself, and the cast below would give
    // null for it.
    if (auto* box = dynamic_cast<CharUpRect*>(element)) return &box->character;
    return dynamic_cast<Character*>(element);
}

Character::Character(std::string_view tag)
    : PhysicsMovie(tag), initialSpeed(runtime().random.between(6, 6.5)), speed(initialSpeed) {
    MovieClip* in_mc = myMC ? myMC->clip("in_mc") : nullptr;
    if (!in_mc) throw std::runtime_error("No clip in_mc in character");
    ani_with = ani_mc = make<KibboAnim>(in_mc);
    up_mc = myMC->clip("up_mc");
    if (up_mc) up_mc->visible = false;
}

void Character::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&Character::onEF, on);
    setContactListeners(on);
}

void Character::createMyObject() {
    myDensity = staticChar ? 0 : ownDensity.value_or(CHAR_DENSITY);
    myFriction = ownFriction.value_or(CHAR_FRICTION);
    dontRotateMyMovie = true;
    PhysicsMovie::createMyObject();
    // Half the width of the lowest shape. `moveMe` divides by it, so a character that walks needs
    // such a shape.
    if (const DisplayObject* wheel = lowestShape()) radius = wheel->width() / 2;
    if (up_mc) createUpperBox();
}

void Character::createUpperBox() {
    rectBody = createBody(myMC, up_mc, ShapeKind::box);
    rectBody->setFixedRotation(true);

    const auto box = make<CharUpRect>(*this, up_mc.get(), rectBody);
    rectMovie = box;
    box->initMe();
    physWorld->objectsMc->addChild(box);

    const Point hub = aBody->worldCentre();
    // The joint holds the box near the wheel's centre but leaves the wheel free to roll, while the
    // fixed rotation keeps the box upright.
    physWorld->m_world->createDistanceJoint(*aBody, *rectBody, hub, hub - Point{0, BOX_ANCHOR_RISE});
    aBody->setBullet(true);
}

void Character::setState(std::string_view next) {
    if (next == _state || cantChangeState()) return;
    prevState = std::exchange(_state, std::string(next));
    if (!statePreReaction()) return;
    // Looks up `_state`, not `next`: if the hook above has changed the state again, the label is
    // that of the newest state.
    const auto substitute = stateAnimationSubstitutes.find(_state);
    showAnimation(substitute == stateAnimationSubstitutes.end() ? _state : std::string(substitute->second));
    statePostReaction();
}

bool Character::showAnimation(std::string_view label, KibboAnim* player) {
    if (!player) player = ani_mc;
    if (!player) return false;
    ani_with = player;
    const std::string wanted(label);  // the view may be of a field that an end handler changes
    const auto entry = animParams.find(wanted);
    const AnimParams options = entry == animParams.end() ? AnimParams{.cycled = true} : entry->second;
    _frame = wanted;
    player->showAnimation(wanted, options.cycled, options.stopEnd);
    return player->anim() == wanted;
}

void Character::playMySound(std::string_view request) const {
    Game::iAm->playSound(request, x());
}

void Character::go(std::optional<Point> point, bool) {
    if (!point) {
        goPoint.reset();
        speedVector = {};
        // Only a standing or walking character is put to `_STAND`; one in flight loses its target
        // but stays in flight.
        if (isGoState()) setState(_STAND);
        return;
    }
    wakeUp();
    goPoint = point;
    speedVector = {point->x > x() ? 1. : -1., 0};
    setScaleX(speedVector.x);
    setState(_GO);
}

bool Character::isComeTo(Point point, double tolerance) const {
    // Past the target, this has the sign of the direction. Walking right to 300 from 290 gives
    // -10, not there yet; with tolerance 1 it counts as arrived, since 10 is below 15. At
    // tolerance 0 the point must be reached or passed.
    const double beyond = x() - point.x;
    return beyond * speedVector.x >= 0 || std::abs(beyond) < ARRIVAL_TOLERANCE * tolerance;
}

void Character::onEF() {
    if (_state == _STAND) {
        if (_isOnGround) maybeNeedStrongSleep();
    } else if (_state == _GO && goPoint) {
        if (!isComeTo(*goPoint)) return moveMe();
        // Puts the character exactly on the target, which a frame's roll can overshoot.
        setX(goPoint->x);
        setState(_STAND);
        // Runs after the change to `_STAND`, so that the hook can start a new walk without its
        // being stopped again.
        onCome();
    }
}

void Character::moveMe() {
    // Pixels a second divided by the radius in pixels give radians a second: 18 times a speed of
    // 6.5 is 117, and with radius 20 that makes 5.85.
    aBody->setAngularVelocity(beltSpin.value_or(speedVector.x * goVelocity / radius * speed));
}

void Character::jump(double, double vx, double vy, bool, bool) {
    if (!isGoState()) return;
    setState(_FLY);
    // The step back parts the character from a wall, so that the filter is asked anew and can let it through.
    if (vx != 0) setPos(getPosW() - Point{std::copysign(JUMP_BACK_STEP, vx), 0});
    wakeUp();
    aBody->clearForce();
    // Scaled by the mass of wheel and box together, so that the take-off does not depend on
    // weight; `jumpVelocity` can therefore leave the mass out.
    applyForce(Point{vx / 2, vy} * (JUMP_ACCELERATION * myMass()), getPos());
    // Clears the speed from before the jump. The push is a force that takes effect in the next
    // step, so it is not lost here.
    setCharVelocity({});
    if (std::abs(vx) > 0.1) setScaleX(vx > 0 ? 1 : -1);
}

Point Character::jumpVelocity(double vx, double vy) const {
    // The push of `jump` acts over one step only.
    return Point{vx / 2, vy} * (JUMP_ACCELERATION * physWorld->stepSeconds() * PIXELS_PER_METRE);
}

bool Character::jumpingCharCollide(PhysicsMovie* other, physics::Shape*, PhysicsMovie* mine) const {
    // Without a body or a partner there is nothing to judge, and the answer is to collide.
    if (!aBody || !other) return true;
    return meetsOneWay(*other, dynamic_cast<CharUpRect*>(mine) != nullptr, position(),
                       _state == _FLY && velocity().y < 0);
}

bool Character::meetsOneWay(const PhysicsMovie& other, bool isUpperBox, Point at, bool rising) {
    if (!other.jumpingThrough) return true;
    if (isUpperBox) return false;
    // A lift is judged by height, not by `rising`: with the lift at y 300 a wheel at 280 meets it
    // and one at 320 passes.
    if (other.isFamily<PhysicsLift>()) return other.y() >= at.y;
    return !rising;
}

Rect Character::getObjBounds(PhysicsMovie* element) const {
    const DisplayObject* shape = element->lowestShape();
    return (shape ? shape : element)->getBounds(physWorld->objectsMc);
}

Point Character::setPos(std::optional<Point> point, std::optional<double> angle, bool moveClip, physics::Body*) {
    const Point before = getPos();
    const Point after = setPos_simple(point, angle, moveClip);
    // The box moves by the wheel's offset rather than to the same point, which keeps its place
    // above the wheel. Without a new angle it keeps its own.
    if (rectBody) rectBody->setTransform(rectBody->position() + (after - before), angle.value_or(rectBody->angle()));
    return after;
}

Point Character::setPos_simple(std::optional<Point> point, std::optional<double> angle, bool moveClip,
                               physics::Body* body) {
    return PhysicsMovie::setPos(point, angle, moveClip, body);
}

double Character::myMass() const {
    return aBody->mass() + (rectBody ? rectBody->mass() : 0);
}

void Character::setCharVelocity(Point to) {
    aBody->setLinearVelocity(to);
    if (rectBody) rectBody->setLinearVelocity(to);
}

void Character::stopPhysicsGo() {
    // Only the target is dropped; the state and its label stay as they are.
    goPoint.reset();
    stopPhysics();
    if (rectMovie) rectMovie->stopPhysics();
}

void Character::putToSleep() {
    aBody->putToSleep();
    if (rectBody) rectBody->putToSleep();
}

void Character::wakeUp() {
    PhysicsMovie::wakeUp();
    if (rectBody) rectBody->wakeUp();
}

void Character::die(PhysicsMovie*, const std::string&) {
    killed = true;
}

void Character::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    PhysicsMovie::onContactMe(other, contact, isAdd);
    // Tells the other element too. Contacts of the upper box arrive here as well, so it is always
    // given the character, never the box.
    other->onContactChar(this, contact, isAdd);
}

}  // namespace kibbo
