#pragma once

// What lies behind the public classes. Private to this folder.

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics/world.h"

namespace engine::physics {

inline b2Vec2 toNative(Point p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}
inline Point fromNative(b2Vec2 v) {
    return {v.x, v.y};
}
inline double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
inline double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether a number is finite, and small enough to stay so when Box2D squares it in a float.
inline bool usable(double value) {
    return std::abs(value) < 1e9;
}
inline bool usable(Point p) {
    return usable(p.x) && usable(p.y);
}
template <typename... Values>
bool allUsable(Values... values) {
    return (usable(values) && ...);
}

/// Takes an item out of its owner's list; null when it is not there.
template <typename T>
std::unique_ptr<T> extract(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    const auto found = std::find_if(owners.begin(), owners.end(), [item](auto& owner) { return owner.get() == item; });
    if (found == owners.end()) return nullptr;
    auto taken = std::move(*found);
    owners.erase(found);
    return taken;
}

struct Pose {
    b2Vec2 position{0, 0};
    float angle = 0;

    b2Transform transform() const { return {position, b2Rot(angle)}; }
    bool operator==(const Pose& other) const { return position == other.position && angle == other.angle; }
};

struct ShapeState {
    static ShapeState& of(const Shape& shape) { return *shape.state_; }
    static ShapeState& of(b2Fixture& piece) { return *reinterpret_cast<ShapeState*>(piece.GetUserData().pointer); }

    bool removed() const { return pieces.empty(); }
    b2AABB boundsAt(const Pose& pose) const;
    /// Has Box2D ask again which of the shape's pairs it should solve.
    void refilterPieces();

    Shape* self = nullptr;
    BodyState* body = nullptr;
    int id = 0;  ///< Rises in order of making. Whatever needs an order takes it from here, never from an address.
    Material material;
    Filter filter;
    int refilterCount = 0;
    std::vector<b2Fixture*> pieces;  ///< Convex; several for a polygon that Box2D cannot take whole.
    std::vector<Point> outline;      ///< In the body's coordinates.
};

/// Motion and sleep are kept here and lent to Box2D for each step, because it wakes and stops bodies as a side effect
/// of many calls.
struct BodyState {
    static BodyState& of(const Body& body) { return *body.state_; }
    static BodyState& of(b2Body& native) { return *reinterpret_cast<BodyState*>(native.GetUserData().pointer); }

    ~BodyState();

    Pose pose() const { return {native->GetPosition(), native->GetAngle()}; }
    bool isStatic() const { return native->GetType() == b2_staticBody; }
    bool isFrozen() const;
    /// Whether the next step moves the body.
    bool isActive() const { return !isStatic() && !sleeping && !isFrozen(); }
    bool isJoinedTo(const BodyState& other) const;
    /// This body and the dynamic ones that hang together with it by joints.
    std::vector<BodyState*> assembly();

    Shape* addShape(const std::vector<const b2Shape*>& pieces, std::vector<Point> outline, Material, Filter);
    void restoreMass();
    void stop();
    void lendMotion();
    void takeMotionBack();

    Body* self = nullptr;
    WorldState* world = nullptr;
    b2Body* native = nullptr;
    std::vector<std::unique_ptr<Shape>> shapes;
    b2MassData mass{0, {0, 0}, 0};
    Point velocity;
    double spin = 0;
    Point force;
    double torque = 0;
    bool sleeping = false;
    bool vehicle = false;
    bool placed = false;  ///< Moved by setTransform since the last step.
    Pose start;           ///< Where the motion of the present step began.
};

struct JointState {
    static JointState& of(const Joint& joint) { return *joint.state_; }

    b2Joint* native = nullptr;
    Motor motor;
};

}  // namespace engine::physics
