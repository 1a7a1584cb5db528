#pragma once

#include <functional>
#include <string>

#include "game/frame/base.h"

namespace kibbo {

/// Plays the labels of a clip, each a stretch of frames up to the next label.
class BaseAnimation : public Base {
public:
    /// Makes the clip as its own child.
    explicit BaseAnimation(std::string_view clipClass);

    /// Drives a clip where it stands. Such a controller need never be on the stage itself.
    explicit BaseAnimation(MovieClip* clip) : i_mc(clip) {}

    /// The label last shown; empty before the first.
    const std::string& anim() const { return frameAnimation; }

    /// Plays the stretch once. With either flag it then holds the last frame, else it goes back to the static label.
    /// A label that the clip lacks leaves it where it is.
    virtual void showAnimation(std::string_view label, bool isCyclic = false, bool stopInTheEnd = false);

    void showStatic() { showAnimation(std::string(staticFrame), true); }

    const Ref<MovieClip> i_mc;
    std::string staticFrame;

protected:
    std::string frameAnimation;

private:
    int lastFrameOf(int firstFrame) const;

    int stopFrame = 0;  // where the end watch sits
};

/// The controller that the game uses everywhere: each label is one frame of the clip, and the inner clip on that
/// frame is the animation.
class BaseAnimation1f : public BaseAnimation {
public:
    using BaseAnimation::BaseAnimation;

    /// A cyclic label loops. Any other plays once, stops on its last frame and ends in `onEndAnimation`. The inner
    /// clip starts afresh only when the label was not the one shown. The last argument has no effect here.
    void showAnimation(std::string_view label, bool isCyclic = true, bool stopInTheEnd = false) override;

    /// The child `in_mc` of the clip (none given: the controller's), else its first child when that is a clip.
    MovieClip* get_inner_mc(const MovieClip* clip = nullptr) const;

    std::function<void()> endHandler;
    bool isEndAnimsStatic = true;  ///< go back to the static label after a one-shot animation

protected:
    virtual void onEndAnimation();

    void delAnimationScript() { i_mc->clearFrameScript(i_mc->currentFrame()); }
    void delAnimationInnerScript(bool stop = true);

private:
    void armEnd();
    void finish();
};

}  // namespace kibbo
