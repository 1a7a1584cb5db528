#pragma once

#include "engine/display/movie_clip.h"

namespace kibbo {

/// A jump that a playing clip makes from one frame to a random one of a stretch. The stretch's two ends come half as
/// often as the frames between them.
struct RandomSkip {
    int from;
    int first;
    int last;

    int draw() const;
};

/// An idle animation that skips a random share of its pause on every pass, so that it never looks mechanical.
struct IdleLoop {
    RandomSkip skip;
    int end;
    int again;  ///< the frame that follows `end`
};

void playIdleLoop(engine::MovieClip& clip, IdleLoop loop);

/// Plays a new clip from one of its first frames, and holds it at its end: no two showings are quite alike.
void playFromRandomStart(engine::MovieClip& clip);

}  // namespace kibbo
