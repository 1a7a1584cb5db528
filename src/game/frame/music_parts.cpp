/*
 * Chains tracks by listening for the end of the current one and drawing the next from its row in
 * `good`, or from `start` the first time.
 */
#include "game/frame/music_parts.h"

#include "game/frame/my_func.h"
#include "game/frame/sound_service.h"

namespace kibbo {

MusicParts::MusicParts(MusicQueue queue, SoundService& game, bool isLoad)
    : queue_(std::move(queue)), game_(game), isLoad_(isLoad) {
    randomNextMusic();
}

int MusicParts::randomNextMusic() {
    // Without this, a call from outside would leave the replaced track able to set off a second
    // draw.
    if (mainSound) mainSound->listen(SoundFabric::ENDED, this, &MusicParts::randomNextMusic, false);

    // The list must not be empty: `random(0)` gives 0, which would index past its end.
    const std::vector<int>& candidates = lastInd_ ? queue_.good[*lastInd_] : queue_.start;
    const bool isLast = queue_.good.size() == 1 || (lastInd_ && candidates.size() == 1);
    lastInd_ = candidates[MyFunc::random(int(candidates.size()))];

    mainSound = game_.playMusic(queue_.arr[*lastInd_], {.isLoad = isLoad_, .keep = isLast});
    if (mainSound && !isLast) mainSound->listen(SoundFabric::ENDED, this, &MusicParts::randomNextMusic);
    return *lastInd_;
}

}  // namespace kibbo
