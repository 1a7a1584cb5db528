#pragma once

#include "game/hints/tip.h"

namespace kibbo {

/// The ring round the lift's lever, which has the lever's id. It takes over from the magnet's hints when the belt
/// stops, and shows only while the lift is up.
class LeverTipOsmir2 : public Tip {
public:
    using Tip::Tip;

    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;

protected:
    void setEventListeners(bool on) override;

private:
    void onGarbageStop();

    bool dogIsFree_ = false;
    bool liftIsDown_ = false;
};

}  // namespace kibbo
