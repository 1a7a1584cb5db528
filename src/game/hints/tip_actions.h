#pragma once

#include "game/hints/tip.h"

namespace kibbo {

/// The arrow that points at the level's actions button until the player has pressed it.
class TipActions : public Tip {
public:
    using Tip::Tip;

protected:
    void setEventListeners(bool on) override;

private:
    void moveToButton();
};

}  // namespace kibbo
