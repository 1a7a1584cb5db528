#pragma once

#include <string_view>

#include "game/frame/base.h"

namespace kibbo {

class WorkZone;

/// The music and the ambience of one attempt, with the calls of birds and drums that some ambiences bring.
class LevelSounds : public Owner {
public:
    explicit LevelSounds(const WorkZone& level);

    /// Starts an ambience, or stops it for an empty request.
    static void playFonSound(std::string_view request);

    /// Silences all but the ambience, which the next screen keeps or replaces.
    static void stop();

private:
    struct ExtraSound;

    void scheduleExtra(const ExtraSound& extra);
};

}  // namespace kibbo
