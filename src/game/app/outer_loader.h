#pragma once

#include "game/frame/base.h"

namespace kibbo {

/// The root of a phone build. It runs the loader, makes the main class, and hands the game what a phone's system has
/// to say: activation, the back key, and a way to exit.
class OuterLoader : public Base {
public:
    explicit OuterLoader(bool showsLoadingScreen) : showsLoadingScreen_(showsLoadingScreen) {}

protected:
    void setEventListeners(bool on) override;

private:
    void showLoadingScreen();
    void startMain();
    void onFocus(bool focused);
    void stayStillInBackground();

    bool showsLoadingScreen_;
    bool focused_ = true;
};

}  // namespace kibbo
