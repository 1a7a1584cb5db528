#pragma once

#include <deque>

#include "game/minigames/minigame_clock.h"
#include "game/worlds/osmir/boat_fight/rock_ninja_animation.h"

namespace kibbo {

class MiniGamBoatOsmir;

/// The endless row of rocks that the boats pass, most with a ninja on top. The whole layer slides to the left.
class DriftingRocks : public Base {
public:
    static constexpr double SPEED = 2;  ///< pixels for each clock unit

    DriftingRocks(MiniGamBoatOsmir& owner, const MinigameClock& ownersClock) : minigame(owner), clock(ownersClock) {}

    /// Once in each tick of the minigame, after its clock's.
    void drift();

    /// The ninjas, oldest first.
    std::vector<RockNinjaAnimation*> ninjas() const;

protected:
    void setEventListeners(bool on) override;

private:
    struct Rock {
        Ref<MovieClip> mc;
        Ref<RockNinjaAnimation> ninja;  // null on a bare rock
    };

    void generateRock(double screenX, bool withNinja);
    void generateNext();
    void removeOldest();

    MiniGamBoatOsmir& minigame;
    const MinigameClock& clock;
    std::deque<Rock> rocks;
    int prev_rockVar = 0;
    double nextRockFrame = 0;
};

}  // namespace kibbo
