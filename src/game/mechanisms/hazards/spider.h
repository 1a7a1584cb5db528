#pragma once

#include "game/mechanisms/hazards/physics_dont_touch.h"

namespace kibbo {

class Frog;

/// A spider on its thread, which throws back a hero who touches it. A touch, or a hit of the slingshot's stone, sets
/// it scuttling once, and that makes its frog (the first other element with its id) leap.
class Spider : public PhysicsDontTouch {
public:
    static constexpr int RESTING = 1;
    static constexpr int MOVING = 2;  ///< whose `in_mc` plays the move once

    using PhysicsDontTouch::PhysicsDontTouch;

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;
    void onContactChar(PhysicsMovie* character, EventAddContact& contact, bool isAdd) override;

    bool isMoving() const { return moving_; }
    /// A move that is under way is not begun again.
    void setMoving(bool on);

protected:
    void setEventListeners(bool on) override;

private:
    bool moving_ = false;
    Frog* frog_ = nullptr;
    Ref<MovieClip> move_mc;
};

}  // namespace kibbo
