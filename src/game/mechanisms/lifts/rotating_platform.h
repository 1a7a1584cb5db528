#pragma once

#include "game/mechanisms/lifts/physics_moved_by.h"

namespace kibbo {

/// A platform that a hand wheel turns about its origin, the same way as the wheel.
class RotatingPlatform : public PhysicsMovedBy {
public:
    using PhysicsMovedBy::PhysicsMovedBy;

    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

protected:
    void onEF() override;
};

}  // namespace kibbo
