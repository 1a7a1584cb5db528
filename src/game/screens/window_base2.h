#pragma once

#include "game/frame/base.h"
#include "game/frame/window.h"

namespace kibbo {

/// A modal window that is one library clip. The clip's own veil keeps clicks from what lies under it.
class WindowBase2 : public Base, public IWindow {
public:
    /// Sent at every `closeWindow`, also when the window was closed already.
    static constexpr EventType<> CLOSED{"closed"};

    explicit WindowBase2(std::string_view clipClass) : i_mc(addChild(makeClip(clipClass))) {}

    void closeWindow(const MouseEvent* /*event*/ = nullptr) override {
        const Ref<WindowBase2> kept = this;
        removeMe();
        dispatchEvent(CLOSED);
    }

    bool adroidBack() override {
        if (!stage()) return false;
        closeWindow();
        return true;
    }

protected:
    MovieClip* const i_mc;
};

}  // namespace kibbo
