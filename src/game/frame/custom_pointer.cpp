/*
 * Turns a clip's frames into pointer views. `useNativeMouse` must run first, since it makes the
 * clip and chooses between system cursors, registered by name, and the clip itself drawn at the
 * pointer. `setMouseView` then follows that choice, selecting a cursor or moving the clip to a
 * frame.
 */
#include "game/frame/custom_pointer.h"

#include <cstdio>

#include "engine/core/letters.h"
#include "engine/display/bitmap.h"
#include "engine/display/stage.h"
#include "engine/host/host.h"
#include "game/frame/base_btn.h"

namespace kibbo {
namespace {

constexpr int FIRST_VERSION_WITH_CURSORS = 102;  // in tenths

// The picture starts at the scaled corner of the bounds, so drawing and hot spot are both shifted
// by it. With scale 2 and bounds from (-5, -3) the corner is (-10, -6), and a hot spot at (0, 0)
// falls on pixel (10, 6).
Cursor cursorOf(MovieClip& clip, double scale, Point hotSpot) {
    const Rect bounds = clip.getBounds(&clip);
    const Point corner = Point{bounds.left(), bounds.top()} * scale;
    const auto picture = std::make_shared<BitmapData>(bounds.width * scale, bounds.height * scale);
    picture->draw(clip, Matrix{scale, 0, 0, scale, -corner.x, -corner.y});
    return {picture, hotSpot * scale - corner};
}

}  // namespace

void CustomPointer::useNativeMouse(const std::string& clipClass, double scale,
                                   const std::map<std::string, CursorOptions>& options, const std::string& usualState) {
    clip_ = makeClip(clipClass);

    const std::string version = lowerCase(host().system().version);
    int major = 0, minor = 0;
    // "win 10,2" gives 10 and 2, so 102, which is just enough. A text that does not match leaves
    // both at 0 and leads to the drawn pointer.
    std::sscanf(version.c_str(), "%*s %d,%d", &major, &minor);
    playerVersion = major + 0.1 * minor;
    isNativeMouse = major * 10 + minor >= FIRST_VERSION_WITH_CURSORS && !version.starts_with("mac ");

    if (!isNativeMouse) {
        clip_->setScale(scale);
        application_.addChild(clip_);
        return useSpecialMouseClip(true);
    }
    for (int frame = 1; frame <= clip_->totalFrames(); ++frame) {
        clip_->gotoAndStop(frame);
        const std::string label(clip_->currentLabel());
        // The label's own options come first, then "_default", then the plain defaults.
        const auto found = options.find(options.contains(label) ? label : "_default");
        addAnimCursor(label, *clip_, scale, found == options.end() ? CursorOptions{} : found->second);
    }
    host().selectCursor(usualState);
}

// With `all`, a view "timer" whose inner clip has 3 frames gives "timer", "timer1", "timer2" and
// "timer3". `setMouseView` builds its names the same way, so the two must change together.
void CustomPointer::addAnimCursor(const std::string& label, MovieClip& clip, double scale, CursorOptions options) {
    const auto add = [&](const std::string& name) {
        host().addCursor(name, cursorOf(clip, scale * options.s, {options.x, options.y}));
    };
    add(label);
    MovieClip* inner = options.all ? clip.clip("in_mc") : nullptr;
    for (int frame = 1; inner && frame <= inner->totalFrames(); ++frame) {
        inner->gotoAndStop(frame);
        add(label + std::to_string(frame));
    }
}

void CustomPointer::useSpecialMouseClip(bool on) {
    Stage& stage = runtime().stage();
    if (on) {
        stage.startDrag(clip_, true);
    } else {
        stage.stopDrag();
    }
    // Another drag may take the place of the pointer's, and a click may bring the system's pointer back.
    stage.listen(
        MOUSE_MOVE, &application_, [this] { clip_->setPosition(application_.mouse()); }, on);
    stage.listen(
        CLICK, &application_, [] { host().showPointer(false); }, on);
    host().showPointer(!on);
    clip_->visible = on;
    // The clip lies right under the pointer and would otherwise take the clicks meant for what is
    // beneath it.
    clip_->mouseEnabled = clip_->mouseChildren = false;
}

void CustomPointer::setMouseView(const std::string& view, std::optional<int> frame) {
    const std::string name = frame ? view + std::to_string(*frame) : view;
    // The name includes the frame, so another frame of the same view still counts as a change.
    if (std::exchange(view_, name) == name) return;
    if (isNativeMouse) return host().selectCursor(name);
    clip_->gotoAndStop(view);
    if (MovieClip* inner = clip_->clip("in_mc"); inner && frame) inner->gotoAndStop(*frame);
}

// Switching off goes to "usual", whatever view was shown before the wait.
void CustomPointer::showWaitMouse(bool on, BaseBtn* button) {
    if (button) button->setActive(!on);
    setMouseView(on ? "timer" : "usual");
    application_.mouseEnabled = application_.mouseChildren = !on;
}

}  // namespace kibbo
