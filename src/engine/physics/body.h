#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/physics/shape.h"

namespace engine::physics {

struct BodyState;

struct BodyDef {
    Point position;
    double angle = 0;
    double linearDamping = 0;
    double angularDamping = 0;
    bool fixedRotation = false;
    void* userData = nullptr;
};

/// A rigid body, owned by its world. Units are metres, radians, seconds and kilograms; points are in the world's
/// coordinates unless they describe a shape. Every call is allowed inside a handler, and a call with a number that
/// is not finite is ignored.
class Body {
public:
    explicit Body(std::unique_ptr<BodyState> state);
    ~Body();

    /// Whatever the body stands for. The physics never looks at it.
    void* userData = nullptr;

    /// Shapes are given in the body's coordinates, and leave its mass as it is until setMassFromShapes. One without
    /// an area is refused: the result is null.
    Shape* addCircle(Point centre, double radius, Material material = {}, Filter filter = {});
    Shape* addBox(Point centre, double halfWidth, double halfHeight, double angle, Material material = {},
                  Filter filter = {});
    /// Any number of corners in either winding, convex or not. An outline that crosses itself is refused.
    Shape* addPolygon(const std::vector<Point>& corners, Material material = {}, Filter filter = {});
    void removeShape(Shape* shape);
    /// In order of making.
    std::vector<Shape*> shapes() const;

    /// Takes mass and inertia from the shapes. The body becomes static when they have no density, else dynamic.
    void setMassFromShapes();
    /// As last taken from the shapes, whatever setStatic did since.
    double mass() const;
    /// Holds the body in place or lets it go, keeping its mass and contacts. A body without mass stays static.
    void setStatic(bool on);
    bool isStatic() const;

    Point position() const;
    double angle() const;
    Point worldCentre() const;  ///< The centre of mass.
    Point toWorld(Point local) const;
    /// Does not wake the body. The next step wakes the sleepers that it left, or that it pushes if it is static.
    void setTransform(Point position, double angle);
    /// Outside the world's box a body neither moves nor collides, until setTransform brings it back.
    bool isFrozen() const;

    /// Setting a velocity wakes nothing: a sleeping body keeps it for when it wakes. So does a static one, for
    /// when it is let go.
    Point linearVelocity() const;
    void setLinearVelocity(Point velocity);
    double angularVelocity() const;
    void setAngularVelocity(double velocity);

    /// Acts during the next step only, and wakes the body.
    void applyForce(Point force, Point at);
    void clearForce();
    /// Changes the velocity at once, and wakes the body.
    void applyImpulse(Point impulse, Point at);

    bool isSleeping() const;
    /// Also drops the body's velocities and forces. It keeps its contacts.
    void putToSleep();
    void wakeUp();

    /// A bullet cannot tunnel through dynamic bodies either.
    void setBullet(bool on);
    /// What sleeps on a vehicle is at rest on it, not in the world: it wakes with the vehicle's velocity.
    void setVehicle(bool on);
    bool isVehicle() const;
    void setFixedRotation(bool on);
    void setLinearDamping(double damping);
    void setAngularDamping(double damping);

private:
    friend struct BodyState;
    std::unique_ptr<BodyState> state_;
};

}  // namespace engine::physics
