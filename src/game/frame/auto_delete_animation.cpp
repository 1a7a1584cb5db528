/*
 * Plays an effect and ends it through onEndAnimation(), called by the animation or by the timer.
 */
#include "game/frame/auto_delete_animation.h"

namespace kibbo {

AutoDeleteAnimation::AutoDeleteAnimation(std::string_view clipClass, std::string_view label)
    : BaseAnimation1f(clipClass) {
    if (!label.empty()) BaseAnimation1f::showAnimation(label, false);
}

void AutoDeleteAnimation::setEventListeners(bool on) {
    BaseAnimation1f::setEventListeners(on);
    // Read only now, so timeForTimer can still be changed after construction.
    if (on) timer.setDelay(timeForTimer);
    addRemTimer(timer, on);
}

void AutoDeleteAnimation::onEndAnimation() {
    if (isAutoDel) {
        removeMe();
    } else {
        visible = false;
    }
}

}  // namespace kibbo
