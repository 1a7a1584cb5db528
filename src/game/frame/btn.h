#pragma once

#include "game/frame/base_btn.h"

namespace kibbo {

/// The text button that takes the place of a clip's `btn_old` placeholders. Its screen supplies the picture.
class Btn : public BaseBtn {
public:
    static Btn* addButton(Container* parent, std::string text, double x, double y, double scale = 1);

    /// Replaces a placeholder with a button of its text, place, scale, name and depth. Gives the button, or the child
    /// itself when that is no placeholder.
    static DisplayObject* inPlaceOf(DisplayObject* child);
};

}  // namespace kibbo
