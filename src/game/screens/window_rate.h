#pragma once

#include "engine/display/text_field.h"
#include "game/screens/window_base2.h"

namespace kibbo {

/// Asks for a rating, in the player's language. The game stands still under it; see `Game::showWinRate`.
class WindowRate : public WindowBase2 {
public:
    WindowRate();

    /// Scales the window's content about the middle of the screen's height.
    void scale(double k);

protected:
    void setEventListeners(bool on) override;
    void onMyBtnClick(DisplayObject* clicked) override;

private:
    void setLang();

    Ref<MovieClip> in_mc, flag_mc, other_langs_mc;
    Ref<DisplayObject> ok_btn, exit_btn, exit2_btn;
    Ref<TextField> cap_txt;
};

}  // namespace kibbo
