#pragma once

#include <map>

#include "engine/core/per_run.h"
#include "game/mechanisms/lifts/physics_lift.h"

namespace kibbo {

/// A lift whose riders pass through walls and ground while it moves: it touches only characters, and they touch only
/// it and the level's border. A rider keeps those bits until the lift stops, even one that has stepped off meanwhile.
/// The worlds build their lifts on it; no tag makes one directly.
class SpecailMovementLift : public PhysicsLift {
public:
    static constexpr double LEAVES_AFTER_S = 0.5;  ///< a rider without contact for so long is a rider no more

    explicit SpecailMovementLift(std::string_view tag) : PhysicsLift(tag) {}

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;
    /// Also gives the riders their own bits back when it is told 0, though one that shuttles turns and moves on.
    void changeMove(double move) override;

    /// Lets the element go, unless the lift is moving.
    void delItemOnMeNow(PhysicsMovie* element);

    bool throughWalls = true;
    double speed = 1.35;  ///< for lifts of the worlds that carry their riders along a slope

protected:
    std::map<int, PhysicsMovie*> itemsOnMe;  ///< by unique id

private:
    static constexpr CollisionBits RIDER_BITS{GameSettings::BITS_CHAR, GameSettings::BITS_BORDER};

    void addItemOnMe(PhysicsMovie* element);
    void scheduleRemoval(PhysicsMovie* element);

    /// Pending removals by the element's unique id, shared by all such lifts: the last to hear of an element decides.
    static inline PerRun<std::map<int, CallId>> timeouts;
};

}  // namespace kibbo
