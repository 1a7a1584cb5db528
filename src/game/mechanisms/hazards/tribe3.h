#pragma once

#include "engine/time/timer.h"
#include "game/frame/sound_fabric.h"
#include "game/mechanisms/hazards/physics_dont_touch.h"

namespace kibbo {

/// Folk at their fire who bar the way: a hero who walks into them is done for. Each item that the heroes take shows in
/// the scheme of a scarecrow (the "chuchelo_shema" with its id); with the fifth the scarecrow is made, and two seconds
/// later they run off screaming, and their fire dies down.
///
/// Its clip: frame 1 the folk, frame 2 their flight. The scheme's clip has a child named as each item, and
/// "dotted_line".
class Tribe3 : public PhysicsDontTouch {
public:
    static constexpr int ITEMS = 5;
    static constexpr double FLEE_AFTER_MS = 2000;
    static constexpr double FIRE_DIES_MS = 1000;

    explicit Tribe3(std::string_view tag);

    void createMyObject() override;
    /// An item has been taken.
    void onInv(TextEvent& event);

    int items() const { return items_; }

protected:
    void setEventListeners(bool on) override;

private:
    void flee();

    PhysicsMovie* scheme_ = nullptr;
    int items_ = 0;
    Timer fleeTimer_;
    Timer fireTimer_;
    SoundHandle fire_;
};

}  // namespace kibbo
