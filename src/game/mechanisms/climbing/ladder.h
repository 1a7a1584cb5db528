#pragma once

#include "game/frame/sound_fabric.h"
#include "game/mechanisms/climbing/climbing_base.h"

namespace kibbo {

/// A ladder, cane or liana. Nothing collides with it. A switch with its id can slide it, once.
class Ladder : public ClimbingBase {
public:
    explicit Ladder(std::string_view tag);

    double centerX() const override;
    void createMyObject() override;
    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;
    bool catchesFlightAt(Point at) const override;

    // Attributes.
    double dy = 0;           ///< how far a switch slides it down
    double jumpOff = 0;      ///< how many radii to the right a hero gets off at the top; 0: either side
    double jumpOffDown = 0;  ///< the same at the bottom
    double upDY = 0;         ///< lowers the line at which a hero gets off at the top
    double downDY = 0;       ///< raises the one at the bottom
    double climbSide = 0;    ///< below 0 the left, above 0 the right; 0: the side that the hero comes from

    bool animationHisBack = false;  ///< climbed on its middle, seen from behind
    double upY = 0;
    double downY = 0;
    double centerY = 0;

protected:
    void onEF() override;

private:
    void catchFlyingHeroes();
    void slide();
    void playSndLoop(bool on);

    double endY = 0;
    bool isSwitchedOn = false;
    int _Move = 0;          // 1 while it slides down, -1 up
    bool sliding_ = false;  // from its switch until it has measured itself where it stopped
    SoundHandle loopSound;
};

}  // namespace kibbo
