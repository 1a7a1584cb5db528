#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"

namespace engine::physics {

class Body;
struct ShapeState;

/// Two shapes in contact rub with the geometric mean of their frictions and bounce with the greater restitution.
struct Material {
    double density = 0;  ///< Kilograms per square metre.
    double friction = 0.2;
    double restitution = 0;
};

/// Two shapes may meet when the mask of each has a bit of the other's category. Within one group other than 0 the
/// bits do not count: a positive group always meets, a negative one never.
struct Filter {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xFFFF;
    std::int16_t group = 0;
};

/// One solid part of a body, which owns it.
class Shape {
public:
    explicit Shape(std::unique_ptr<ShapeState> state);
    ~Shape();

    Body& body() const;

    double density() const;
    /// The body's mass stays as it is until Body::setMassFromShapes.
    void setDensity(double density);
    double friction() const;
    void setFriction(double friction);
    double restitution() const;
    void setRestitution(double restitution);

    Filter filter() const;
    /// Pairs that are already decided keep their answer until refilter.
    void setFilter(Filter filter);
    /// Has every pair of the shape decided afresh in the next step. A contact that is allowed again goes on unbroken.
    void refilter();

    /// The corners in world metres; a circle gives a many-sided polygon.
    std::vector<Point> outline() const;

private:
    friend struct ShapeState;
    std::unique_ptr<ShapeState> state_;
};

}  // namespace engine::physics
