#pragma once

#include <optional>
#include <set>
#include <string>

#include "game/mechanisms/lifts/physics_lift.h"

namespace kibbo {

/// A basket that carries the heroes to the exit once all three are in it. A short gap in the contact of one of them
/// does not stop it; if one gets out for good, it goes back.
class BasketToExit : public PhysicsLift {
public:
    /// How long it goes on after the first hero has let go.
    static constexpr double GRACE_MS = 500;

    explicit BasketToExit(std::string_view tag) : PhysicsLift(tag) { setClassGeneral<PhysicsLift>(); }

    /// Only the heroes count; the basket carries nothing else as a partner.
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

protected:
    void onEF() override;

private:
    bool isDone = false;               ///< all three heroes touch it
    std::optional<double> timeNotAll;  ///< when the first of them stopped touching it
    std::set<std::string> touching;    ///< the tags of the heroes who touch it
};

}  // namespace kibbo
