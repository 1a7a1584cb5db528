#pragma once

#include "game/frame/base_animation.h"
#include "game/worlds/osmir/port/barrel_osmir8.h"

namespace kibbo {

/// Its octopus pulls the nearest hero in, and tosses him out again.
class OctopusBarrelOsmir8 : public BarrelOsmir8 {
public:
    explicit OctopusBarrelOsmir8(std::string_view tag);

protected:
    void changeSwitcherState() override;

private:
    CharacterHero* getNearestKibbo() const;
    void onEndAnimation();

    const Ref<BaseAnimation1f> ani_mc;
};

}  // namespace kibbo
