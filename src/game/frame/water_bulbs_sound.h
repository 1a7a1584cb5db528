#pragma once

#include "game/frame/base.h"
#include "game/frame/sound_fabric.h"

namespace kibbo {

/// Bubbles that sound from one place in the water, again and again. It is never put on the stage.
class WaterBulbsSound : public Base {
public:
    static constexpr double DEFAULT_PERIOD_SECONDS = 10.875;

    /// Each sound begins `delaySeconds` after its turn.
    explicit WaterBulbsSound(double x, double periodSeconds = DEFAULT_PERIOD_SECONDS, double delaySeconds = 0);

    /// On: one sound at once, then one in every period. Off: the latest sound is stopped too.
    void setBulbsSound(bool on);

private:
    void playBulbs();

    double delaySec_;
    Timer timerBulbs_;
    SoundHandle bulbsSnd_;
};

}  // namespace kibbo
