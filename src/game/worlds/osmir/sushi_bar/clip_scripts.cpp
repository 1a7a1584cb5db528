/*
 * Steers clips by frame scripts: a random jump inside an idle loop, or a random start that stops
 * at a fixed frame.
 */
#include "game/worlds/osmir/sushi_bar/clip_scripts.h"

#include <cmath>

#include "engine/runtime.h"

namespace kibbo {
namespace {

constexpr RandomSkip RANDOM_START{1, 1, 6};
constexpr int RANDOM_START_END = 19;

}  // namespace

int RandomSkip::draw() const {
    return int(std::lround(engine::runtime().random.between(first, last)));
}

void playIdleLoop(engine::MovieClip& clip, IdleLoop loop) {
    // With {{28, 30, 45}, 51, 13}, frame 28 jumps to somewhere from 30 to 45, and frame 51 leads
    // back to 13.
    clip.setFrameScript(loop.skip.from, clip, [&clip, loop] { clip.gotoAndPlay(loop.skip.draw()); });
    clip.setFrameScript(loop.end, clip, [&clip, loop] { clip.gotoAndPlay(loop.again); });
}

void playFromRandomStart(engine::MovieClip& clip) {
    clip.setFrameScript(RANDOM_START_END, clip, [&clip] { clip.stop(); });
    clip.gotoAndPlay(RANDOM_START.draw());
}

}  // namespace kibbo
