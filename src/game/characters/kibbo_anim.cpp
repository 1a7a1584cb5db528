/*
 * Puts a character's clip on its static frame and hands the end of an animation to onEndHandler.
 */
#include "game/characters/kibbo_anim.h"

namespace kibbo {

KibboAnim::KibboAnim(MovieClip* clip, bool detect) : BaseAnimation1f(clip) {
    staticFrame = "stand";
    if (detect) detectFrames(*clip);
    showStatic();
}

void KibboAnim::detectFrames(const MovieClip& clip) {
    for (const ClipDef::Label& label : clip.labels()) hasFrames.insert(label.name);
}

void KibboAnim::onEndAnimation() {
    // With no handler set, nothing is called.
    if (const std::function<void()> handler = onEndHandler) handler();  // a copy: it may replace itself
}

}  // namespace kibbo
