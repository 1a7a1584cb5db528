#pragma once

#include <functional>
#include <set>
#include <string>

#include "game/frame/base_animation.h"

namespace kibbo {

/// Plays the labels of a character's clip. A one-shot label holds its last frame instead of going back to "stand".
class KibboAnim : public BaseAnimation1f {
public:
    /// With `detect`, the clip's labels are recorded in `hasFrames`.
    explicit KibboAnim(MovieClip* clip, bool detect = false);

    /// The player is never on the stage itself, so hiding it means hiding its clip.
    void setVisible(bool on) { i_mc->visible = on; }

    std::function<void()> onEndHandler;  ///< runs when a one-shot label has reached its end
    std::set<std::string, std::less<>> hasFrames;

protected:
    void onEndAnimation() override;

private:
    void detectFrames(const MovieClip& clip);
};

}  // namespace kibbo
