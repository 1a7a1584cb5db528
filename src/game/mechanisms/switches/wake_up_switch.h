#pragma once

#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {

/// An invisible switch without pressers. It arms itself once no hero of the level sleeps deeply.
class WakeUpSwitch : public PhysicsSwitcher {
public:
    explicit WakeUpSwitch(std::string_view tag);

protected:
    void onEnterFrameContact() override;
};

}  // namespace kibbo
