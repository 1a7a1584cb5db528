#pragma once

#include "game/screens/screen.h"

namespace kibbo {

class VividiClickable;
class WindowExit;

/// The main menu. How it is dressed for each sponsor and screen is in screen_menu_layout.cpp.
class ScreenMenu : public Screen {
public:
    /// `firstTime`: the menu that opens at start-up.
    explicit ScreenMenu(bool firstTime);
    ~ScreenMenu() override;

    /// Asks whether to leave the game; pressed again, leaves it.
    bool adroidBack() override;

    const bool isFirstTime;

protected:
    void setEventListeners(bool on) override;
    void onMyBtnClick(DisplayObject* clicked) override;

private:
    void open();
    void close();
    void startSounds();
    void haunt(bool on);
    void play();
    void onInactiveApp();

    void makeHeroes();
    void showSeriesButtons();
    void showSeriesCards();
    void dressForSponsor();
    void fitToPhone();
    void followBackground(DisplayObject* object) const;

    static inline PerRun<bool> firstPlay{true};

    Ref<DisplayObject> play_btn, play2_btn, credits_btn, rate_btn, moregames_btn, like_btn;
    Ref<DisplayObject> play3rezure1_btn, play3rezure2_btn, night_mc, tiny_sponsor_txt;
    Ref<MovieClip> playOther_mc, vividi_mc, shadows_mc, facebook_btn;
    Ref<VividiClickable> vividiC;
    WindowExit* winExit = nullptr;  ///< while it is open
};

}  // namespace kibbo
