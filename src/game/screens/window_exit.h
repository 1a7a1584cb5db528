#pragma once

#include "game/screens/window_base2.h"

namespace kibbo {

/// Asks a phone's player whether they really want to leave.
class WindowExit : public WindowBase2 {
public:
    WindowExit();

    /// Closes the window and, a moment later, ends the application.
    void exitApp();

protected:
    void onMyBtnClick(DisplayObject* clicked) override;

private:
    Ref<DisplayObject> continue_btn, exit_btn, moregames_btn;
};

}  // namespace kibbo
