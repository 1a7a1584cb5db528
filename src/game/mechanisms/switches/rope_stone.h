#pragma once

#include <string>

#include "engine/time/timer.h"
#include "game/frame/sound_fabric.h"
#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {

/// A lever that cuts the rope of a stone, which drops on the character whose tag `killChar` names and who has its
/// id. On the cliff ("t6_rope_stone") a bird flies up; elsewhere the fall raises the block "block_n5".
class RopeStone : public PhysicsSwitcher {
public:
    static constexpr double BIRD_FLIES_MS = 4000;
    static constexpr double BLOCK_SIGNAL_MS = 300;

    explicit RopeStone(std::string_view tag);

    std::string killChar = "0";  ///< attribute

protected:
    void changeSwitcherState() override;

private:
    void dropStone();
    void signalBlock();

    SoundHandle bird_;
    Timer birdTimer_;
    Timer blockTimer_;
};

}  // namespace kibbo
