#pragma once

#include <optional>
#include <string>

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// Something that only sounds, as a loop or at intervals: a torch, a machine, bats in the dark.
class SoundElement : public PhysicsMovie {
public:
    explicit SoundElement(std::string_view tag);

    void createMyObject() override;

    std::string sound;
    double center = 1;       ///< 1: not panned; else panned by its x
    double delay = 0;        ///< seconds before each play
    double repeatEvery = 0;  ///< seconds; 0: one loop

protected:
    void setEventListeners(bool on) override;

private:
    std::string request() const;
    std::optional<double> panX() const { return center == 1 ? std::nullopt : std::optional(x()); }
    void playOnce();

    SoundHandle loop_;
    Timer repeatTimer_{0, [this] { playOnce(); }};
};

}  // namespace kibbo
