#pragma once

#include "engine/display/input_events.h"

namespace kibbo {

/// What the application asks of a modal window.
class IWindow {
public:
    /// The event is the click that closes it, if one does.
    virtual void closeWindow(const engine::MouseEvent* event = nullptr) = 0;

    /// The system back key. True when the window was open and has closed itself.
    virtual bool adroidBack() = 0;

protected:
    ~IWindow() = default;
};

}  // namespace kibbo
