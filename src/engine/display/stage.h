#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/container.h"

namespace engine {

/// The root of the display tree, and the place where a platform's input comes in.
class Stage : public Container {
public:
    static constexpr double DEFAULT_FRAME_RATE = 24;

    enum class Quality { low, medium, high };
    enum class ScaleMode { showAll, exactFit, noScale };

    Stage(double width, double height);

    double stageWidth() const { return size_.x; }
    double stageHeight() const { return size_.y; }

    /// Frames a second. At 0 frames stand still, while timers and input go on.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double rate) { frameRate_ = rate; }

    /// Low puts things on whole pixels and scales pictures without smoothing, which costs less.
    Quality quality = Quality::high;
    /// What the game asks of its page. Every platform shows the whole stage in its proportions, between bars, so
    /// that a stretched or cropped stage can never hide a button or misplace a click.
    ScaleMode scaleMode = ScaleMode::showAll;

    /// Where keys go first; null means the stage. A press gives the focus to what it hits.
    DisplayObject* focus() const { return focus_ && focus_->stage() ? focus_.get() : nullptr; }
    void setFocus(DisplayObject* object) { focus_ = object; }

    /// The object follows the pointer, by its origin (`lockCentre`) or by the point at which it was taken, and stays
    /// within `limits` of its parent. One object is dragged at a time.
    void startDrag(DisplayObject* object, bool lockCentre = false, std::optional<Rect> limits = {});
    void stopDrag() { drag_ = {}; }

    Point pointer() const { return pointer_; }
    /// False before the first move and after the pointer has left the window.
    bool pointerIsPresent() const { return present_; }
    bool pointerIsDown() const { return down_; }

    /// The object that a press at that point would go to; the stage itself when there is no other.
    DisplayObject* objectAt(Point point);

    bool wantsHandCursor() const;

    /// Input, in stage coordinates. Each call is one dispatch.
    void pointerMove(Point to);
    void pointerDown(Point at);
    void pointerUp(Point at);
    /// The pointer has left the window, or the finger the screen: nothing is hovered any more.
    void pointerLeave();
    /// False when a listener prevented the key's default action.
    bool keyDown(const KeyboardEvent& event);
    void keyUp(const KeyboardEvent& event);
    void textInput(const std::string& text);

    /// Follows up on what has moved under a resting pointer. The runtime calls it after each frame.
    void refreshPointer();

private:
    struct Drag {
        Watch<DisplayObject> object;
        Point offset;
        std::optional<Rect> limits;
    };

    DisplayObject* hovered() const { return hoverChain_.empty() ? nullptr : hoverChain_.front().get(); }
    DisplayObject* keyTarget() { return focus() ? focus() : this; }
    void moveDragged();
    void hover(DisplayObject* target);
    void send(EventType<MouseEvent> type, DisplayObject* target);
    void click(DisplayObject* target);

    Point size_;
    double frameRate_ = DEFAULT_FRAME_RATE;
    Point pointer_;
    bool present_ = false;  // the pointer is in the window
    bool down_ = false;
    std::vector<Watch<DisplayObject>> hoverChain_;  // the hovered object, then its ancestors
    Watch<DisplayObject> pressed_;
    Watch<DisplayObject> lastClicked_;
    double lastClickMs_ = 0;
    Watch<DisplayObject> focus_;
    Drag drag_;
};

}  // namespace engine
