#pragma once

#include <array>

#include "game/frame/sound_fabric.h"
#include "game/mechanisms/scenes/animations_begin.h"

namespace kibbo {

/// The heroes run onto the quay.
class VividiBeginOsmir8 : public AnimationsBegin {
public:
    using AnimationsBegin::AnimationsBegin;

protected:
    void onEF() override;
    void onEndAnims() override;

private:
    void playSteps(bool on);

    std::array<SoundHandle, 3> sounds;
};

}  // namespace kibbo
