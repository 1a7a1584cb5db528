// The physical side of an element: its body, pin, collision bits and removal.

#include "game/app/game.h"
#include "game/frame/my_func.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

// Level data gives myDensity in its own scale; addShape multiplies by this, so a myDensity of 50
// makes shapes of density 1.
constexpr double DENSITY_FACTOR = 0.02;
constexpr double DEFAULT_FRICTION = 0.5;
constexpr double FIRST_PART_RESTITUTION = 0.2;
constexpr double THROW_ACCELERATION = 330;  // metres a second squared, for one step
constexpr double PIN_RADIUS = 0.1;          // metres
constexpr double PIN_MOTOR_TORQUE = 1000;
constexpr Point PARKING_PLACE{-15 * PIXELS_PER_METRE, 0};  // outside the world's box

bool classNameHas(DisplayObject& child, std::string_view word) {
    return child.asClip() && child.asClip()->className().find(word) != std::string::npos;
}

/// A child's size as it would be without its rotation.
Point uprightSize(const DisplayObject& child) {
    // Bounds in the child's own space carry neither its rotation nor its scale, so the scale is
    // put back by hand. A child 40 wide with scaleX -1.5 gives 60.
    const Rect own = child.getBounds(&child);
    return {own.width * std::abs(child.scaleX()), own.height * std::abs(child.scaleY())};
}

}  // namespace

void PhysicsMovie::createMyObject() {
    // createBody only appends to these two lists, so they are emptied first to describe the new
    // body alone.
    myShapes.clear();
    myShapeMcs.clear();
    aBody = createBody(myMC);
}

// Makes a body at the element's place, turning pixels into metres and degrees into radians, with
// one shape for each child that addShape accepts. Given onlyChild, it tries that child and does
// not read the container.
physics::Body* PhysicsMovie::createBody(Container* container, DisplayObject* onlyChild, ShapeKind kind) {
    physics::Body* body = physWorld->m_world->createBody({.position = position() / PIXELS_PER_METRE,
                                                          .angle = toRadians(rotation()),
                                                          .angularDamping = myAngularDamping,
                                                          .fixedRotation = myFixedRotation,
                                                          .userData = this});
    const auto children = onlyChild ? std::vector<Ref<DisplayObject>>{onlyChild} : container->children();
    for (DisplayObject* child : children) {
        physics::Shape* shape = addShape(*body, *child, kind);
        // A child that yields no shape stays visible and keeps its mouse input.
        if (!shape) continue;
        child->visible = GameSettings::VISIBLE_SHAPES;
        child->mouseEnabled = false;
        // Both lists grow together, so the same index gives a shape and the child it came from.
        myShapes.push_back(shape);
        myShapeMcs.emplace_back(child);
    }
    setAllMyBits(false);
    // The mass comes from the shapes, so this has to follow the loop that adds them.
    body->setMassFromShapes();
    return body;
}

// Tries circle, then box, then outline, and returns null when none fits. Outlines are reached only
// with byClassName; any other kind except circle gives a box.
physics::Shape* PhysicsMovie::addShape(physics::Body& body, DisplayObject& child, ShapeKind kind) const {
    // A negative density is raised to 0. Restitution left unset is 0.2 in part 1 and 0 in the
    // others, while an explicit 0 is kept.
    const physics::Material material{std::max(0.0, myDensity * DENSITY_FACTOR), myFriction.value_or(DEFAULT_FRICTION),
                                     myRestitution.value_or(Game::partNo == 1 ? FIRST_PART_RESTITUTION : 0)};
    // The centre keeps the sign of the element's scale, so mirroring moves the child to the other
    // side. The size factors below drop the sign, because a radius or half width must not be
    // negative.
    const Point centre = Point{child.x() * scaleX(), child.y() * scaleY()} / PIXELS_PER_METRE;
    const Point toMetres = Point{std::abs(scaleX()), std::abs(scaleY())} / PIXELS_PER_METRE;
    const bool byName = kind == ShapeKind::byClassName;

    if (byName ? classNameHas(child, "physCircle") : kind == ShapeKind::circle)
        return body.addCircle(centre, uprightSize(child).x * toMetres.x / 2, material);

    if (!byName || classNameHas(child, "physRect")) {
        const bool mirroredX = scaleX() < 0, mirroredY = scaleY() < 0;
        double degrees = child.rotation();
        // One mirroring reverses the turn. A child at 30 degrees becomes -30 when mirrored in x
        // and 150 in y, which is the same box half a turn on. Two mirrorings make a half turn,
        // which a box does not show, so the angle stays.
        if (mirroredX != mirroredY) degrees = mirroredX ? -degrees : 180 - degrees;
        const Point half = uprightSize(child) / 2;
        return body.addBox(centre, half.x * toMetres.x, half.y * toMetres.y, toRadians(degrees), material);
    }

    const MovieClip* outline = child.asClip();
    if (!outline || !outline->child("p1")) return nullptr;
    std::vector<Point> corners;
    // The first missing number ends the outline: p1, p2, p3 and p5 give three corners.
    while (const DisplayObject* point = outline->child("p" + std::to_string(corners.size() + 1))) {
        corners.push_back(centre +
                          Point{point->x() * child.scaleX() * toMetres.x, point->y() * child.scaleY() * toMetres.y});
    }
    return body.addPolygon(corners, material);
}

// Gives the element itself before it has a body, then the first child that got a shape. Null means
// a body without shapes, so callers must allow for it.
DisplayObject* PhysicsMovie::lowestShape() {
    if (!aBody) return this;
    return myShapeMcs.empty() ? nullptr : myShapeMcs.front().get();
}

// Takes the point in pixels and the angle in radians, and returns the body's position in metres.
// What is not given stays as it is, and the clip moves only when there is a point and moveClip is
// set.
Point PhysicsMovie::setPos(std::optional<Point> point, std::optional<double> angle, bool moveClip,
                           physics::Body* body) {
    if (!body) body = aBody;
    body->setTransform(point ? *point / PIXELS_PER_METRE : body->position(), angle.value_or(body->angle()));
    if (point && moveClip) setPosition({MyFunc::roundTo(point->x, 10), MyFunc::roundTo(point->y, 10)});
    return body->position();
}

// Old motion is cleared first, so the throw alone sets the speed. Multiplying by the mass makes
// light and heavy elements fly alike: a unit direction with k = 1 over a step of 1/60 second gives
// 5.5 metres a second.
void PhysicsMovie::throwMe(double dx, double dy, double k) {
    aBody->setLinearVelocity({});
    applyForce(Point{dx, dy} * (THROW_ACCELERATION * myMass() * k), aBody->position());
}

void PhysicsMovie::wakeUp() {
    if (aBody->isSleeping()) aBody->wakeUp();
}

void PhysicsMovie::stopPhysics() {
    aBody->setAngularVelocity(0);
    aBody->setLinearVelocity({});
    aBody->putToSleep();
}

void PhysicsMovie::changeDensity(double density) {
    myDensity = density;
    for (physics::Shape* shape : myShapes) shape->setDensity(density);
    aBody->setMassFromShapes();
}

void PhysicsMovie::setContactListeners(bool on) {
    addRemEvList(physWorld, EventAddContact::CHAR_CONTACT, &PhysicsMovie::onContactSmthInWorld, on);
}

void PhysicsMovie::onContactSmthInWorld(EventAddContact& contact) {
    // Every listening element hears each contact in the world, so those of others, or with a side
    // that has no element, are dropped here.
    if (!contact.data1 || !contact.data2 || (contact.data1 != this && contact.data2 != this)) return;
    // onContactMe expects the other element first, so the pair is turned when this one holds that
    // place.
    if (contact.data1 == this) contact.turn();
    onContactMe(contact.data1, contact, contact.indexEvent == EventAddContact::CONTACT_ADD);
}

void PhysicsMovie::setAllMyBitsB2(const std::vector<physics::Shape*>& shapes, bool refilter) {
    for (physics::Shape* shape : shapes) {
        shape->setFilter({collideMyBits, collideMaskBits});
        if (refilter) shape->refilter();
    }
}

// previousBits_ holds a value exactly while temporary bits are on. A second call with on is
// ignored, or it would save the temporary bits as the ones to restore. Switching off ignores the
// bits argument and takes the saved pair.
void PhysicsMovie::setTempBits(bool on, CollisionBits bits) {
    if (on == previousBits_.has_value()) return;
    if (on) {
        previousBits_ = CollisionBits{collideMyBits, collideMaskBits};
    } else {
        bits = *std::exchange(previousBits_, std::nullopt);
    }
    collideMyBits = bits.category;
    collideMaskBits = bits.mask;
    setAllMyBits(true);
}

// An element that can swim is left unchanged. One that cannot is marked as sinking and from then
// on collides only by the BITS_MAIN mask.
bool PhysicsMovie::swimIfCan() {
    if (!canSwimInWater) {
        sinking_ = true;
        collideMaskBits = GameSettings::BITS_MAIN;
        setAllMyBits(true);
    }
    return canSwimInWater;
}

physics::Body* PhysicsMovie::createPin(std::optional<Point> point, double motorSpeed) {
    // Stored before the joint is made, because createPinJoint_ reads it; a speed of 0 leaves the
    // motor off.
    pinMotorSpeed_ = motorSpeed;
    pinBody = physWorld->m_world->createBody({.position = point ? *point / PIXELS_PER_METRE : getPos()});
    pinBody->addCircle({}, PIN_RADIUS);
    createPinJoint_(pinBody->position());
    return pinBody;
}

void PhysicsMovie::createPinJoint_(std::optional<Point> anchor) {
    pinJoint = physWorld->m_world->createRevoluteJoint(*aBody, *pinBody, anchor.value_or(getPos()),
                                                       {pinMotorSpeed_ != 0, pinMotorSpeed_, PIN_MOTOR_TORQUE});
}

void PhysicsMovie::removePin() {
    // The joint goes before the body it holds on to. Each pointer is nulled as it is handed over,
    // so a second call does nothing.
    if (pinJoint) physWorld->m_world->destroyJoint(std::exchange(pinJoint, nullptr));
    if (pinBody) physWorld->m_world->destroyBody(std::exchange(pinBody, nullptr));
}

void PhysicsMovie::removeOnlyPhysics() {
    // Without userData the body no longer leads back to this element, so showWorld passes it by.
    aBody->userData = nullptr;
    removeMovie();
}

void PhysicsMovie::onTimerDeleteShapes() {
    // The body goes to x = -15 metres, beyond the world's left edge at -10, while this call leaves
    // the clip where it is.
    setPos(PARKING_PLACE, std::nullopt, false);
    aBody->putToSleep();
    sayRemovePhysics();
}

}  // namespace kibbo
