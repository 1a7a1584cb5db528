#pragma once

#include "game/frame/quest_data.h"
#include "game/frame/sound_fabric.h"

namespace kibbo {

class SoundService;

/// A playlist: as each track ends, one of those that may follow it is drawn. Stopping the music ends it.
class MusicParts : public engine::Object {
public:
    /// Starts the first track. The playlist also ends when a track is refused.
    MusicParts(MusicQueue queue, SoundService& game, bool isLoad = false);

    /// Starts the next track, and gives its position in the queue.
    int randomNextMusic();

    SoundHandle mainSound;  ///< the current track

private:
    MusicQueue queue_;
    SoundService& game_;
    bool isLoad_;
    std::optional<int> lastInd_;
};

}  // namespace kibbo
