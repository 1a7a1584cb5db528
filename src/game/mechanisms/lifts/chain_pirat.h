#pragma once

#include "game/mechanisms/lifts/physics_moved_by.h"

namespace kibbo {

/// A weight on a chain. Steered into the level's first non-player character, it knocks him out and loosens his seat,
/// the "box5" with its id.
class ChainPirat : public PhysicsMovedBy {
public:
    using PhysicsMovedBy::PhysicsMovedBy;

    void createMyObject() override;

protected:
    void onEF() override;

private:
    void knockOut();

    PhysicsMovie* box = nullptr;
    PhysicsMovie* pirat = nullptr;
    bool hasLooked_ = false;
    bool knockedOut_ = false;
};

}  // namespace kibbo
