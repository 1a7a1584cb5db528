#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// Ground for the workshop's levels, which share one background: it lays pieces over its own shape, whatever its
/// scale, so the picture is always where the body is. A "turf" is solid; heroes jump through a "ledge" from below.
class WorkshopGround : public PhysicsMovie {
public:
    explicit WorkshopGround(std::string_view tag);

    void createMyObject() override;

private:
    void laySoil(Point size);
    void layTop(std::string_view endPiece, std::string_view middlePiece, double length);
    void layPlants(double length);
    void lay(std::string_view piece, Point at, Point scale = {1, 1});

    Container* const picture_;  // in pixels of the level
};

}  // namespace kibbo
