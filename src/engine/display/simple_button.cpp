/*
 * Turns pointer events into frame changes, while a second clip of the same definition, resting on
 * its hit frame, decides what counts as a touch. The visible frame therefore never alters the area
 * that reacts.
 */
#include "engine/display/simple_button.h"

namespace engine {

SimpleButton::SimpleButton(const std::shared_ptr<const ClipDef>& def)
    : MovieClip(def), hitState_(make<MovieClip>(def)) {
    if (!hitState_->gotoAndStop("hit")) hitState_->gotoAndStop("up");
    mouseChildren = false;
    setButtonMode(true);
    stop();
    show("up");
    listen(MOUSE_OVER, this, [this] { show("over"); });
    listen(MOUSE_DOWN, this, [this] { show("down"); });
    listen(MOUSE_UP, this, [this] { show("over"); });
    listen(MOUSE_OUT, this, [this] { show("up"); });
}

DisplayObject::Pick SimpleButton::pickContent(Point local) {
    if (!hitState_->covers(local)) return {};
    return {mouseEnabled ? this : nullptr, true};
}

void SimpleButton::show(std::string_view state) {
    // A button may lack "over" or "down".
    if (!gotoAndStop(state)) gotoAndStop("up");
}

}  // namespace engine
