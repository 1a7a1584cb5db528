#pragma once

#include "engine/time/timer.h"

namespace kibbo {

/// On Android: silences the game and all but stops it while it is in the background, and closes it on `QUIT`. It works
/// beside the game's own activation handling.
class NE : public engine::Object {
public:
    static NE& getIns();

    /// Only the first call counts. The frame rate of that moment is the one that comes back from the background.
    void init();
    void quitGame();

    bool gamePaused = false;

private:
    NE();
    void toBackground();
    void toForeground();

    double targetFrameRate_ = 0;
    bool _initlized = false;
    engine::Timer exitAgain_;
};

}  // namespace kibbo
