#pragma once

#include <string>

#include "game/frame/base_screen.h"
#include "game/frame/window.h"

namespace kibbo {

/// A modal window: a picture with an optional `close_btn`, over a backdrop that catches every click beside it.
class BaseWindow : public Base, public IWindow {
public:
    /// Goes out once, when the window leaves the stage.
    static constexpr EventType<> CLOSE_EVENT{"closeWin"};

    /// When not empty, the library class of every window's backdrop.
    static inline PerRun<std::string> AlphaClip;

    explicit BaseWindow(std::string_view clipClass);

    void closeWindow(const MouseEvent* event = nullptr) override;
    bool adroidBack() override;
    void showMe(bool show) { visible = show; }

    BaseGame* myGame = nullptr;
    Watch<BaseScreen> myScreen;
    double fonPlus = 500;  ///< how far the backdrop reaches beyond the design space
    double fonAlpha = 0;
    bool closedByMouse = false;

protected:
    void setEventListeners(bool on) override;

    Ref<MovieClip> i_mc;
    Ref<DisplayObject> close_btn;
    Ref<Container> fon_mc;

private:
    void addBackdrop();
};

}  // namespace kibbo
