#pragma once

#include "engine/display/display_object.h"

namespace kibbo {

// For the children that a screen's clip may lack: each of these does nothing for null.

inline void hide(engine::DisplayObject* object) {
    if (object) object->visible = false;
}

inline void ignorePointer(engine::DisplayObject* object) {
    if (object) object->mouseEnabled = false;
}

inline void moveDown(engine::DisplayObject* object, double distance) {
    if (object) object->setY(object->y() + distance);
}

}  // namespace kibbo
