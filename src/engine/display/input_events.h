#pragma once

#include "engine/core/event.h"
#include "engine/core/geometry.h"

namespace engine {

class DisplayObject;

struct MouseEvent : Event {
    MouseEvent() = default;
    MouseEvent(DisplayObject* hit, Point at, bool down) : object(hit), stagePoint(at), buttonDown(down) {}

    DisplayObject* object = nullptr;  ///< the target: the innermost interactive object under the pointer
    Point stagePoint;
    bool buttonDown = false;
};

inline constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseDown", true};
inline constexpr EventType<MouseEvent> MOUSE_UP{"mouseUp", true};
inline constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseMove", true};
inline constexpr EventType<MouseEvent> MOUSE_OVER{"mouseOver", true};
inline constexpr EventType<MouseEvent> MOUSE_OUT{"mouseOut", true};
inline constexpr EventType<MouseEvent> CLICK{"click", true};
/// In place of the second click, on an object with `doubleClickEnabled`.
inline constexpr EventType<MouseEvent> DOUBLE_CLICK{"doubleClick", true};
/// The pointer enters or leaves an object as a whole, children included.
inline constexpr EventType<MouseEvent> ROLL_OVER{"rollOver"};
inline constexpr EventType<MouseEvent> ROLL_OUT{"rollOut"};

/// Key codes. A letter's is its capital ('R') and a digit's its character ('9').
namespace key {
enum : int {
    BACKSPACE = 8,
    TAB = 9,
    ENTER = 13,
    ESCAPE = 27,
    SPACE = 32,
    END = 35,
    HOME = 36,
    LEFT = 37,
    UP = 38,
    RIGHT = 39,
    DOWN = 40,
    DELETE = 46,
    NUMPAD_ENTER = 108,
    BACK = 0x1000016,  ///< a phone's system keys
    MENU = 0x1000012,
};
}  // namespace key

struct KeyboardEvent : Event {
    explicit KeyboardEvent(int code = 0, bool control = false, bool shift = false)
        : keyCode(code), ctrlKey(control), shiftKey(shift) {}

    int keyCode;
    bool ctrlKey;
    bool shiftKey;
};

/// These go to the object with the keyboard focus, or to the stage.
inline constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown", true};
inline constexpr EventType<KeyboardEvent> KEY_UP{"keyUp", true};
inline constexpr EventType<TextEvent> TEXT_INPUT{"textInput", true};

}  // namespace engine
