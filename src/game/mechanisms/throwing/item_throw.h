#pragma once

#include "game/characters/throw_arrow.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// Something that a hero can aim and throw.
class ItemThrow : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

    /// "action" throws it.
    void setTargetState(std::string_view next) { targetState_ = next; }
    /// The hero hands over its arrow when it begins to aim.
    virtual void setThrowArrow(ThrowArrow* arrow) { throw_mc = arrow; }

    bool throw_disable = false;  ///< it cannot be thrown, and heroes may push it

protected:
    std::string targetState_ = "inactive";
    Ref<ThrowArrow> throw_mc;
};

}  // namespace kibbo
