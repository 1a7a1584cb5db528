/*
 * Turns raw pointer and key input into events for display objects. Every pointer call first
 * settles the position, the dragged object and the hover chain, and only then sends its own event,
 * so that this goes to what now lies under the pointer. Objects are remembered through `Watch`,
 * because listeners may remove them between two events.
 */
#include "engine/display/stage.h"

#include <algorithm>

#include "engine/runtime.h"

namespace engine {
namespace {

constexpr double DOUBLE_CLICK_MS = 500;

bool holds(const std::vector<Watch<DisplayObject>>& chain, const DisplayObject* object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

Stage::Stage(double width, double height) : size_{width, height} {
    stage_ = this;
    announced_ = true;
}

void Stage::startDrag(DisplayObject* object, bool lockCentre, std::optional<Rect> limits) {
    const bool byOrigin = lockCentre || !object->parent();
    // In the parent's coordinates: an object at (100, 50) taken at (110, 55) gets the offset (-10,
    // -5), and with the mouse at (210, 155) it lands on (200, 150).
    drag_ = {object, byOrigin ? Point{} : object->position() - object->parent()->mouse(), limits};
    moveDragged();
}

DisplayObject* Stage::objectAt(Point point) {
    DisplayObject* target = pickContent(point).target;
    return target ? target : this;
}

bool Stage::wantsHandCursor() const {
    // The nearest ancestor in button mode decides, even when it declines the hand.
    for (const DisplayObject* object = hovered(); object; object = object->parent()) {
        if (object->buttonMode()) return object->useHandCursor;
    }
    return false;
}

void Stage::pointerMove(Point to) {
    const Dispatch dispatch;
    const bool moved = to != pointer_;
    pointer_ = to;
    present_ = true;
    refreshPointer();
    if (moved) send(MOUSE_MOVE, hovered());
}

void Stage::pointerDown(Point at) {
    const Dispatch dispatch;
    pointerMove(at);
    down_ = true;
    focus_ = pressed_ = hovered();
    send(MOUSE_DOWN, pressed_);
}

void Stage::pointerUp(Point at) {
    const Dispatch dispatch;
    pointerMove(at);
    down_ = false;
    DisplayObject* target = hovered();
    const bool isClick = target == std::exchange(pressed_, nullptr);
    send(MOUSE_UP, target);
    // A listener of MOUSE_UP may have taken the target off the stage; then there is no click.
    if (isClick && target->stage()) click(target);
    // The listeners may have moved things under the pointer.
    refreshPointer();
}

void Stage::pointerLeave() {
    const Dispatch dispatch;
    present_ = false;
    hover(nullptr);
}

bool Stage::keyDown(const KeyboardEvent& event) {
    const Dispatch dispatch;
    return keyTarget()->dispatchEvent(KEY_DOWN, event);
}

void Stage::keyUp(const KeyboardEvent& event) {
    const Dispatch dispatch;
    keyTarget()->dispatchEvent(KEY_UP, event);
}

void Stage::textInput(const std::string& text) {
    const Dispatch dispatch;
    keyTarget()->dispatchEvent(TEXT_INPUT, TextEvent(text));
}

void Stage::refreshPointer() {
    moveDragged();
    if (present_) hover(objectAt(pointer_));
}

void Stage::moveDragged() {
    // Without a parent there are no coordinates to follow in; the drag waits until the object has
    // one again.
    if (!drag_.object || !drag_.object->parent()) return;
    Point to = drag_.object->parent()->mouse() + drag_.offset;
    if (const std::optional<Rect>& limits = drag_.limits) {
        // Should the limits be inverted, the left and top edges win, where `std::clamp` would be
        // undefined.
        to = {std::max(limits->left(), std::min(to.x, limits->right())),
              std::max(limits->top(), std::min(to.y, limits->bottom()))};
    }
    drag_.object->setPosition(to);
}

void Stage::hover(DisplayObject* target) {
    // For null the chain itself is asked, not `hovered()`: the hovered object may be gone while
    // its ancestors have still to hear ROLL_OUT.
    if (target ? target == hovered() : hoverChain_.empty()) return;
    std::vector<Watch<DisplayObject>> entered;
    for (DisplayObject* object = target; object; object = object->parent()) entered.emplace_back(object);
    // The new chain is in place before any event goes out, so listeners that ask for the hover
    // state get the new one.
    const std::vector<Watch<DisplayObject>> left = std::exchange(hoverChain_, entered);

    // When the hovered object has gone from the stage, its nearest ancestor that is still there hears of the leaving.
    const auto remaining =
        std::find_if(left.begin(), left.end(), [](auto& object) { return object && object->stage(); });
    if (remaining != left.end()) send(MOUSE_OUT, *remaining);
    for (DisplayObject* object : left) {
        // Ancestors common to both chains hear nothing: from a button to the panel around it, only
        // the button rolls out.
        if (!holds(entered, object)) send(ROLL_OUT, object);
    }
    for (DisplayObject* object : entered) {
        if (!holds(left, object)) send(ROLL_OVER, object);
    }
    send(MOUSE_OVER, target);
}

void Stage::send(EventType<MouseEvent> type, DisplayObject* target) {
    if (target) target->dispatchEvent(type, MouseEvent(target, pointer_, down_));
}

void Stage::click(DisplayObject* target) {
    const bool isSecond =
        target->doubleClickEnabled && target == lastClicked_ && now() - lastClickMs_ <= DOUBLE_CLICK_MS;
    // Forgetting the target after a double click makes a third quick click a plain CLICK again.
    lastClicked_ = isSecond ? nullptr : target;
    lastClickMs_ = now();
    send(isSecond ? DOUBLE_CLICK : CLICK, target);
}

}  // namespace engine
