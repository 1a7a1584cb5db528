#pragma once

#include <optional>
#include <set>
#include <vector>

#include "game/mechanisms/lifts/physics_moved_by.h"

namespace kibbo {

/// Whatever travels straight up and down between its start and `dy` further: a lift, a gate, a rising block. Switches
/// send it to its end and back, a wheel or a console drives it, or it shuttles by itself. At rest its body is static;
/// on the way it is very heavy, and solid ground stops it, so leave it a shaft.
class PhysicsLift : public PhysicsMovedBy {
public:
    /// It has arrived while switched on. The text is "start" or "end". Relayed to the level's scripts.
    static constexpr EventType<TextEvent> EVENT_LIFT_READY{"lift_ready"};

    enum class Limit { none, start, end };

    explicit PhysicsLift(std::string_view tag);

    void createMyObject() override;
    std::optional<ElementRecord> getObjectInfo() override;
    void setPositionSpecial(Point bodyPosition) override;
    void moveByControl(double /*dx*/, double dy) override { setMove(dy); }
    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;

    /// The travel factor: 0 at rest, positive downwards.
    double Move() const { return move_; }
    /// Sets it, whatever end the lift stands at. One that shuttles turns round instead of stopping.
    virtual void changeMove(double move);
    /// Drives it by hand. Refused towards an end at which it stands.
    void setMove(double move);

    double dy = 0;         ///< attribute: pixels from the start to the end
    bool useInMc = false;  ///< attribute: of the picture, only the child `in_mc` travels
    bool isAuto = false;   ///< attribute "auto": it shuttles for ever
    int maskIt = 0;        ///< attribute: the zone that it has travelled is solid, below it (-1) or above it (1)

    double m = 2.5;         ///< metres a second for each unit of `Move`
    bool isPusher = false;  ///< it hangs on a motor joint, and so is never static
    bool isSwitchedOn = false;
    Limit positionLimit = Limit::none;           ///< where it stands
    std::vector<PhysicsMovie*> allLiftElements;  ///< what it pushes down with it

protected:
    void setEventListeners(bool on) override;
    void onEF() override;
    virtual void setMovementDepengingOnSwitcher();

    double startX = 0;
    double startY = 0;
    double endY = 0;
    int moveSide = 1;             ///< the sign of the way to the end
    double kVelocityX = 0;        ///< for subclasses that travel along a slope
    double maxMotorForce = 100;   ///< the load that a pusher holds at rest
    double liftVelocityDown = 0;  ///< metres a second, as last given to the riders

private:
    void createPusher();
    void travel();
    void arrive(bool atEnd);
    void rebuildZone();

    double move_ = 0;
    std::set<int> switchesOn_;  // by unique id
    double inStartY = 0;
    physics::Joint* pusherJoint_ = nullptr;
    physics::Shape* zone_ = nullptr;
};

}  // namespace kibbo
