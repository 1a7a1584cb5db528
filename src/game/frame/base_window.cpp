/*
 * Shows a picture over a backdrop, which is made when the listeners go on, while `CLOSE_EVENT`
 * goes out when they go off. The close button and the back key both end in `closeWindow`, but the
 * button alone passes an event, and that sets `closedByMouse`.
 */
#include "game/frame/base_window.h"

#include "engine/display/shape.h"
#include "game/frame/design_space.h"

namespace kibbo {

BaseWindow::BaseWindow(std::string_view clipClass) : i_mc(makeClip(clipClass)), close_btn(i_mc->child("close_btn")) {
    addChildAt(i_mc, 0);
}

void BaseWindow::closeWindow(const MouseEvent* event) {
    closedByMouse = event != nullptr;
    showMe(false);
    removeMe();
}

bool BaseWindow::adroidBack() {
    if (!parent()) return false;
    closeWindow();
    return true;
}

void BaseWindow::setEventListeners(bool on) {
    Base::setEventListeners(on);
    if (on) {
        addBackdrop();
    } else {
        dispatchEvent(CLOSE_EVENT);
    }
    addRemEvList(
        close_btn, CLICK, [this](const MouseEvent& event) { closeWindow(&event); }, on);
}

void BaseWindow::addBackdrop() {
    if (AlphaClip->empty()) {
        fon_mc = make<Container>();
        const Rect area = Rect{0, 0, DESIGN_WIDTH, DESIGN_HEIGHT}.inflated(fonPlus, fonPlus);
        fon_mc->addChild(make<Shape>())->fill(Path::rectangle(area), Colour::rgb(0, fonAlpha));
    } else {
        fon_mc = makeClip(*AlphaClip);
    }
    // Cancels the window's own offset: at (100, 50) the backdrop goes to (-100, -50), the parent's
    // origin. The position must therefore be set before the window is shown.
    fon_mc->setPosition(-position());
    addChildAt(fon_mc, 0);
}

}  // namespace kibbo
