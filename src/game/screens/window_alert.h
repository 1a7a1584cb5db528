#pragma once

#include <string>

#include "engine/display/text_field.h"
#include "game/screens/window_base2.h"

namespace kibbo {

/// One message, in the clip's `x_txt`, and a button that dismisses it.
class WindowAlert : public WindowBase2 {
public:
    WindowAlert(std::string_view clipClass, const std::string& text) : WindowBase2(clipClass) {
        getMyMcsPropertiesFrom(i_mc, {{"x_txt", x_txt}, {"continue_btn", continue_btn}}, OtherChildren::accept);
        x_txt->setText(text);
    }

protected:
    void onMyBtnClick(DisplayObject* clicked) override {
        if (clicked == continue_btn) closeWindow();
    }

private:
    Ref<TextField> x_txt;
    Ref<DisplayObject> continue_btn;
};

}  // namespace kibbo
