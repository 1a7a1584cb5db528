#pragma once

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// The sounds of the ninjas' getaway: they carry their dragon boat along the mole and down the slip, and motor off.
class NinjaDragonBoatOsmir8 : public PhysicsMovie {
public:
    explicit NinjaDragonBoatOsmir8(std::string_view tag);

protected:
    void setEventListeners(bool on) override;

private:
    static constexpr int FRAMES_LOW_MOTOR = 72;

    /// One loop plays at a time; the empty request is none.
    void changeLoop(std::string_view request, double atX);
    void fadeMotor();

    SoundHandle loopSnd;
    int frameLowMotor = 0;  // the step of the motor's fade; 0 while there is none
};

}  // namespace kibbo
