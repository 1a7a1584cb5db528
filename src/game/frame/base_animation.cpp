/*
 * Plays labelled animations in two ways. The base class runs the clip's own timeline and watches
 * the last frame of the label's stretch, kept in `stopFrame`, to hold there or go back to the
 * static label. The one-frame class parks the clip on the label and watches the last frame of the
 * inner clip instead, then calls `endHandler`. `showStatic` passes the cyclic flag, so in the
 * one-frame class it sets no watch and cannot lead back into itself.
 */
#include "game/frame/base_animation.h"

namespace kibbo {

BaseAnimation::BaseAnimation(std::string_view clipClass) : i_mc(makeClip(clipClass)) {
    addChild(i_mc);
}

void BaseAnimation::showAnimation(std::string_view label, bool isCyclic, bool stopInTheEnd) {
    // The former watch goes first. Left in place, it would halt the plain `play` below, which runs
    // on across labels.
    i_mc->clearFrameScript(std::exchange(stopFrame, 0));
    if (label.empty()) {
        frameAnimation.clear();
        i_mc->play();
    }
    const std::optional<int> first = i_mc->labelFrame(label);
    if (!first) return;

    frameAnimation = label;
    stopFrame = lastFrameOf(*first);
    i_mc->setFrameScript(stopFrame, *this, [this, holds = isCyclic || stopInTheEnd] {
        i_mc->clearFrameScript(std::exchange(stopFrame, 0));
        holds ? i_mc->stop() : showStatic();
    });
    i_mc->gotoAndPlay(*first);
}

// Needs the labels in frame order. With labels at 1, 10 and 25 in a clip of 40 frames, 1 gives 9,
// 10 gives 24 and 25 gives 40.
int BaseAnimation::lastFrameOf(int firstFrame) const {
    for (const ClipDef::Label& label : i_mc->labels()) {
        if (label.frame > firstFrame) return label.frame - 1;
    }
    return i_mc->totalFrames();
}

void BaseAnimation1f::showAnimation(std::string_view label, bool isCyclic, bool) {
    if (label.empty() || i_mc->labelFrame(label)) frameAnimation = label;
    if (!i_mc->gotoAndStop(label)) i_mc->stop();
    if (!isCyclic) armEnd();
}

MovieClip* BaseAnimation1f::get_inner_mc(const MovieClip* clip) const {
    if (!clip) clip = i_mc;
    if (MovieClip* inner = clip->clip("in_mc")) return inner;
    return clip->numChildren() > 0 ? clip->childAt(0)->asClip() : nullptr;
}

void BaseAnimation1f::onEndAnimation() {
    if (const std::function<void()> handler = endHandler) handler();  // a copy: it may replace itself
    if (isEndAnimsStatic) showStatic();
}

void BaseAnimation1f::delAnimationInnerScript(bool stop) {
    MovieClip* inner = get_inner_mc();
    if (!inner) return;
    inner->clearFrameScript(inner->totalFrames());
    if (stop) inner->stop();
}

// An inner clip of one frame finishes at once, still inside `showAnimation`. Without an inner clip
// `endHandler` is not called, and at most the static label is shown.
void BaseAnimation1f::armEnd() {
    delAnimationScript();
    MovieClip* inner = get_inner_mc();
    if (!inner) {
        if (isEndAnimsStatic) showStatic();
    } else if (inner->totalFrames() == 1) {
        finish();
    } else {
        inner->setFrameScript(inner->totalFrames(), *this, [this] { finish(); });
    }
}

void BaseAnimation1f::finish() {
    delAnimationInnerScript();
    onEndAnimation();
}

}  // namespace kibbo
