// What a body is made of: its shapes and the mass that they give it.

#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/polygon.h"
#include "engine/physics/world_state.h"

namespace engine::physics {
namespace {

// Corners of the outline only; the collision shape is a true circle.
constexpr int CIRCLE_OUTLINE_CORNERS = 24;
constexpr double MIN_EXTENT = 0.001;  ///< Metres.
constexpr double FLOAT_GRAIN = 1e-5;  ///< Of its distance from the origin: a thinner box is rounded flat.
constexpr float MIN_MASS = 1e-9f;     ///< Kilograms.

}  // namespace

// Makes one Shape out of one or more Box2D fixtures, all of which point back to the same
// ShapeState. Box2D copies each piece, so callers may pass shapes from their own stack. The
// outline is stored for the whole shape, not per piece.
Shape* BodyState::addShape(const std::vector<const b2Shape*>& pieces, std::vector<Point> outline, Material material,
                           Filter filter) {
    auto state = std::make_unique<ShapeState>();
    state->body = this;
    state->id = ++world->shapesMade;
    state->filter = filter;
    state->outline = std::move(outline);
    for (const b2Shape* piece : pieces) {
        b2FixtureDef def;
        def.shape = piece;
        // The address stays good after the state is moved into the Shape below, because moving a
        // unique_ptr leaves its object in place.
        def.userData.pointer = reinterpret_cast<uintptr_t>(state.get());
        state->pieces.push_back(native->CreateFixture(&def));
    }
    Shape* shape = shapes.emplace_back(std::make_unique<Shape>(std::move(state))).get();
    shape->setDensity(material.density);
    shape->setFriction(material.friction);
    shape->setRestitution(material.restitution);
    return shape;
}

/// Box2D works the mass out anew whenever a body changes, from fixtures to which we give no density.
void BodyState::restoreMass() {
    // Skipped for a static body, which Box2D gives no mass; setStatic comes back here when the
    // body is let go.
    if (!isStatic()) native->SetMassData(&mass);
}

Shape* Body::addCircle(Point centre, double radius, Material material, Filter filter) {
    if (!allUsable(centre, radius) || radius < MIN_EXTENT) return nullptr;
    b2CircleShape circle;
    circle.m_p = toNative(centre);
    circle.m_radius = static_cast<float>(radius);
    Polygon outline;
    for (int i = 0; i < CIRCLE_OUTLINE_CORNERS; ++i) {
        const double angle = 2 * PI * i / CIRCLE_OUTLINE_CORNERS;
        outline.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    return state_->addShape({&circle}, std::move(outline), material, filter);
}

Shape* Body::addBox(Point centre, double halfWidth, double halfHeight, double angle, Material material, Filter filter) {
    if (!allUsable(centre, halfWidth, halfHeight, angle)) return nullptr;
    const double reach = centre.length() + std::max(halfWidth, halfHeight);
    // Near the origin the fixed minimum decides. For a box 1000 m away with a half width of 1,
    // reach is 1001 and the limit about 0.01001, so a half height of 0.01 is refused.
    if (std::min(halfWidth, halfHeight) < std::max(MIN_EXTENT, reach * FLOAT_GRAIN)) return nullptr;
    b2PolygonShape box;
    box.SetAsBox(static_cast<float>(halfWidth), static_cast<float>(halfHeight), toNative(centre),
                 static_cast<float>(angle));
    Polygon outline;
    // Read back from Box2D, so the outline has the same turned and rounded corners that collide.
    for (int i = 0; i < box.m_count; ++i) outline.push_back(fromNative(box.m_vertices[i]));
    return state_->addShape({&box}, std::move(outline), material, filter);
}

Shape* Body::addPolygon(const std::vector<Point>& corners, Material material, Filter filter) {
    if (!std::all_of(corners.begin(), corners.end(), [](Point corner) { return usable(corner); })) return nullptr;
    const std::vector<Polygon> cut = convexPieces(corners);
    if (cut.empty()) return nullptr;
    // Sized in advance, because pieces holds pointers into this vector and growing it would move
    // the polygons.
    std::vector<b2PolygonShape> polygons(cut.size());
    std::vector<const b2Shape*> pieces;
    for (size_t i = 0; i < cut.size(); ++i) {
        std::vector<b2Vec2> vertices;
        for (Point corner : cut[i]) vertices.push_back(toNative(corner));
        polygons[i].Set(vertices.data(), static_cast<int>(vertices.size()));
        pieces.push_back(&polygons[i]);
    }
    return state_->addShape(pieces, corners, material, filter);
}

void Body::removeShape(Shape* shape) {
    // Gives null when the shape is not one of this body's, and then nothing is changed.
    auto removed = extract(state_->shapes, shape);
    if (!removed) return;
    // The list is emptied before the first fixture goes, so code that runs during DestroyFixture
    // finds no dead pieces in it.
    for (b2Fixture* piece : std::exchange(ShapeState::of(*shape).pieces, {})) state_->native->DestroyFixture(piece);
    state_->restoreMass();
    // The Shape object is handed to the world instead of being deleted, so pointers to it outlive
    // this call.
    state_->world->remains.shapes.push_back(std::move(removed));
}

std::vector<Shape*> Body::shapes() const {
    std::vector<Shape*> list;
    for (const auto& shape : state_->shapes) list.push_back(shape.get());
    return list;
}

void Body::setMassFromShapes() {
    b2MassData total{0, {0, 0}, 0};
    for (const auto& shape : state_->shapes) {
        for (const b2Fixture* piece : ShapeState::of(*shape).pieces) {
            b2MassData part;
            piece->GetShape()->ComputeMass(&part, static_cast<float>(shape->density()));
            total.mass += part.mass;
            // The centre is summed weighted by mass and divided below: 1 kg at x = 0 and 1 kg at x
            // = 4 give 4, then 2. The inertias can simply be added, as all are about the body's
            // origin.
            total.center += part.mass * part.center;
            total.I += part.I;
        }
    }
    const bool heavy = total.mass >= MIN_MASS;
    if (heavy) {
        total.center *= 1 / total.mass;
        // Rounding can leave a small shape far from the origin with no inertia about its own centre.
        total.I = std::max(total.I, 1.0001f * total.mass * total.center.LengthSquared());
    }
    // Must be stored before setStatic, which refuses to let go of a body whose mass is 0 and hands
    // this mass to Box2D.
    state_->mass = heavy ? total : b2MassData{0, {0, 0}, 0};
    if (heavy && isStatic()) wakeUp();
    setStatic(!heavy);
    // Still needed after setStatic, which returns early when the body already had the right type.
    state_->restoreMass();
}

double Body::mass() const {
    return state_->mass.mass;
}

void Body::setStatic(bool on) {
    if (on == isStatic() || (!on && mass() == 0)) return;
    state_->native->SetType(on ? b2_staticBody : b2_dynamicBody);
    // Changing the type makes Box2D work the mass out anew, so ours has to be put back.
    state_->restoreMass();
    if (on) state_->stop();
}

bool Body::isStatic() const {
    return state_->isStatic();
}

void Body::setFixedRotation(bool on) {
    state_->native->SetFixedRotation(on);
    state_->restoreMass();
    // Without this the kept spin would be lent to Box2D again at the next step.
    if (on) state_->spin = 0;
}

}  // namespace engine::physics
