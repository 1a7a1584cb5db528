#pragma once

#include "game/frame/base_screen.h"

namespace kibbo {

class WorkZone;

/// Hosts one attempt at one entry. The level controller does all the rest.
class ScreenLevel : public BaseScreen {
public:
    /// The one that was made last.
    static inline Watch<ScreenLevel> iAm;

    explicit ScreenLevel(int entryNumber);

    bool adroidBack() override;

    WorkZone* myWorkZone;

protected:
    void setEventListeners(bool on) override;
};

}  // namespace kibbo
