#pragma once

#include <array>
#include <vector>

#include "engine/time/timer.h"
#include "game/mechanisms/hazards/physics_dont_touch.h"

namespace kibbo {

class Character;

/// The worm in the sand: it pops out of one of three holes every three seconds, and hides when a hero stands on its
/// hole. When the heroes cover all three at once, the game is over, and the plant (the first other element with its
/// id) eats the apple and is done for.
///
/// Its clip has the holes' areas `hit1` to `hit3`, one timeline `worm_mc` with the worm's ways out and back, and
/// `fruit_mc`. It has no body.
class AnimBeach4 : public PhysicsDontTouch {
public:
    static constexpr double SHOW_EVERY_MS = 3000;
    static constexpr int HOLES = 3;
    /// The frames of `worm_mc` at which the worm comes out of each hole, and goes back into it.
    static constexpr std::array<int, HOLES> SHOW_FRAMES{1, 160, 79};
    static constexpr std::array<int, HOLES> HIDE_FRAMES{47, 207, 128};

    explicit AnimBeach4(std::string_view tag);

    void createMyObject() override;

    /// The hole that the worm is out of, if any.
    std::optional<int> wormHole() const { return wormHole_; }
    bool hasEnded() const { return ended_; }

protected:
    void setEventListeners(bool on) override;

private:
    void showWorm();
    void onEF();
    bool isCovered(int hole) const;
    void end();

    std::optional<int> wormHole_;
    std::vector<int> freeHoles_{0, 1, 2};
    bool ended_ = false;
    Timer showTimer_;
    Character* plant_ = nullptr;
    std::array<DisplayObject*, HOLES> hits_{};
    Ref<MovieClip> worm_mc;
};

}  // namespace kibbo
