#pragma once

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"

namespace kibbo {

class Generator;

/// The boat that hangs from the crane. Its rope lowers it, and on the water a real boat takes its place.
class BoatHangingOsmir8 : public PhysicsMovie {
public:
    explicit BoatHangingOsmir8(std::string_view tag);

    void createMyObject() override;
    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;

private:
    void rattleChain(bool on);

    const Ref<MovieClip> in_mc;
    Generator* gen = nullptr;
    bool isDone = false;
    SoundHandle chainSnd;
};

}  // namespace kibbo
