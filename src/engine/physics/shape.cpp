/*
 * Checks and stores the settings of a shape, and treats its Box2D pieces as one. The setters write
 * only to ShapeState: Pairs::PreSolve reads friction and restitution from there, while a new
 * filter waits until refilter raises the count that decided pairs compare. A refused amount leaves
 * the old one in place.
 */
#include "engine/physics/shape.h"

#include "engine/physics/state.h"

namespace engine::physics {
namespace {

// NaN and infinity fail in usable; zero passes.
bool validAmount(double value) {
    return usable(value) && value >= 0;
}

}  // namespace

b2AABB ShapeState::boundsAt(const Pose& pose) const {
    const b2Transform transform = pose.transform();
    // Starts inside out, so the first piece sets the bounds. A shape without pieces keeps this
    // box, which overlaps nothing.
    b2AABB bounds{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
    for (const b2Fixture* piece : pieces) {
        b2AABB part;
        piece->GetShape()->ComputeAABB(&part, transform, 0);
        bounds.Combine(part);
    }
    return bounds;
}

void ShapeState::refilterPieces() {
    for (b2Fixture* piece : pieces) piece->Refilter();
}

Shape::Shape(std::unique_ptr<ShapeState> state) : state_(std::move(state)) {
    state_->self = this;
}

Shape::~Shape() = default;

Body& Shape::body() const {
    return *state_->body->self;
}

double Shape::density() const {
    return state_->material.density;
}

void Shape::setDensity(double density) {
    if (validAmount(density)) state_->material.density = density;
}

double Shape::friction() const {
    return state_->material.friction;
}

void Shape::setFriction(double friction) {
    if (validAmount(friction)) state_->material.friction = friction;
}

double Shape::restitution() const {
    return state_->material.restitution;
}

void Shape::setRestitution(double restitution) {
    if (validAmount(restitution)) state_->material.restitution = restitution;
}

Filter Shape::filter() const {
    return state_->filter;
}

void Shape::setFilter(Filter filter) {
    state_->filter = filter;
}

void Shape::refilter() {
    ++state_->refilterCount;
}

std::vector<Point> Shape::outline() const {
    std::vector<Point> corners = state_->outline;
    for (Point& corner : corners) corner = body().toWorld(corner);
    return corners;
}

}  // namespace engine::physics
