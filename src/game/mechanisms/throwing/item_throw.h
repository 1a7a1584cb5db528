#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/characters/throw_arrow.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// Something that the current hero can throw. It lights up when he walks into it; a press on it makes him aim.
class ItemThrow : public PhysicsMovie {
public:
    // The states, which a slingshot's clip has as its labels.
    static constexpr std::string_view STATE_NO = "inactive";
    static constexpr std::string_view STATE_READY = "ready";
    static constexpr std::string_view STATE_TARGET = "targetting";
    static constexpr std::string_view STATE_ACTION = "action";

    explicit ItemThrow(std::string_view tag);

    std::string_view targetState() const { return targetState_; }
    /// Takes one of the constants, and has its effects even when the state is that already. STATE_ACTION throws.
    virtual void setTargetState(std::string_view next);
    /// The hero hands over its arrow when it begins to aim.
    virtual void setThrowArrow(ThrowArrow* arrow) { throw_mc = arrow; }

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;
    void mouseDown() override;

    bool throw_disable = false;     ///< it cannot be thrown, and heroes may push it
    bool always_available = false;  ///< it stays ready when the hero walks away

    /// These six are handed to the arrow: see `ThrowArrowParams`.
    bool isOppositeSide = false;
    bool angularRotation = true;
    bool onThrowSound = true;
    bool isVertival = true;
    double maxPower = 1;
    std::string soundThrow;

    double speedK = 1;              ///< multiplies the strength of the throw
    std::string sound = "0";        ///< of a hard impact
    double angleUp = -60;           ///< degrees: the highest that a slingshot aims
    PhysicsMovie* realItem = this;  ///< what flies

protected:
    void setEventListeners(bool on) override;

    virtual void onEF();
    virtual void setFilters(std::vector<Filter> list);
    /// The hero has let go.
    virtual void onAction();

    Ref<ThrowArrow> throw_mc;
    double power = 1.4;

private:
    ThrowArrowParams arrowParams() const;

    std::string targetState_{STATE_NO};
    int rockHits_ = 0;
};

}  // namespace kibbo
