#pragma once

#include "game/frame/base.h"

namespace kibbo {

class BaseGame;

/// One screen of the application. It is made anew each time it is shown, and all that it scheduled ends with it.
class BaseScreen : public Base {
public:
    /// The system back key has reached the screen. True when that has dealt with it.
    virtual bool adroidBack() { return true; }

    BaseGame* myGame = nullptr;  ///< set before the screen is shown
    Ref<MovieClip> fon_mc;       ///< the background
    Ref<MovieClip> logo_mc;

protected:
    bool isLifetimeScope() const final { return true; }
};

}  // namespace kibbo
