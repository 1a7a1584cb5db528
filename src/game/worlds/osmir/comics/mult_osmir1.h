#pragma once

#include "game/mechanisms/scenes/mult.h"

namespace kibbo {

/// Osmir's first comic. It begins under the menu's tune, which gives way to the adventure's as Lord Soot appears.
class MultOsmir1 : public Mult {
public:
    using Mult::Mult;

    void createMyObject() override;

protected:
    void setEventListeners(bool on) override;

private:
    void setMusicChange(bool on);
    void onMusicFaded();
};

}  // namespace kibbo
