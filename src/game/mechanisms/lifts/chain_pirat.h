#pragma once

#include "game/mechanisms/lifts/physics_moved_by.h"

namespace kibbo {

/// A weight on a chain. Steered into the level's first non-player character, it knocks him out and loosens his seat,
/// the "box5" with its id.
///
/// It hangs from a crane, whose beam and height its picture cannot leave: the attributes `minX`, `maxX`, `minY` and
/// `maxY` (design pixels; 0 is no bound on that side) are where the crane drawn in the background ends, and the weight
/// stops there as a trolley stops at the end of its beam.
class ChainPirat : public PhysicsMovedBy {
public:
    explicit ChainPirat(std::string_view tag);

    void createMyObject() override;

    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;

protected:
    void onEF() override;
    Point allowedMove(Point move) const override;

private:
    void knockOut();

    PhysicsMovie* box = nullptr;
    PhysicsMovie* pirat = nullptr;
    bool hasLooked_ = false;
    bool knockedOut_ = false;
};

}  // namespace kibbo
