/*
 * Declares a credits screen that looks up its children when made and sets them up when it starts
 * listening.
 */
#pragma once

#include "game/screens/screen.h"

namespace kibbo {

/// Who made the game.
class ScreenCredits : public Screen {
public:
    ScreenCredits();

    bool adroidBack() override;

protected:
    void setEventListeners(bool on) override;
    void onMyBtnClick(DisplayObject* clicked) override;

private:
    void bind(Container* holder);
    void makeLinks();
    void applyBranding();
    void fitToPhone();

    // Null where the clip has no such child, hence the checks before use.
    Ref<MovieClip> texts_mc;
    Ref<DisplayObject> close_btn, fb_btn, fb_txt, year_txt, sponsoredCredits_mc;
    Ref<TextField> team_txt, code_txt, art_txt, music_txt;
};

}  // namespace kibbo
