#pragma once

#include "game/frame/base_animation.h"
#include "game/level/physics_world.h"
#include "game/worlds/osmir/sushi_bar/mafia_osmir3.h"

namespace kibbo {

/// The cook of the sushi bar, who dives behind his counter when the shooting starts.
class ChefOsmir : public PhysicsMovie {
public:
    explicit ChefOsmir(std::string_view tag)
        : PhysicsMovie(tag), animation_(make<BaseAnimation1f>(myMC->clip("in_mc"))) {
        animation_->showAnimation("stand");
    }

    void hideWhenShoot() { animation_->showAnimation("killed"); }

protected:
    void setEventListeners(bool on) override {
        PhysicsMovie::setEventListeners(on);
        addRemEvList(physWorld, MafiaOsmir3::BEGIN_SHOOTING, &ChefOsmir::hideWhenShoot, on);
    }

private:
    const Ref<BaseAnimation1f> animation_;
};

}  // namespace kibbo
