#pragma once

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// A slab that slides by (`dx`, `dy`), once, when it is first switched on.
class PhysicsMoving1 : public PhysicsMovie {
public:
    /// The travel is cut into this many steps, and the slab makes one more.
    static constexpr int stepsNeed = 50;

    explicit PhysicsMoving1(std::string_view tag);

    void createMyObject() override;
    void setPositionSpecial(Point bodyPosition) override;
    void contactMySwitch(bool on, PhysicsSwitcher* /*switcher*/) override { isOn = isOn || on; }

    double dx = 0;  ///< attributes, in pixels
    double dy = 0;
    bool useInMc = false;  ///< attribute: of the picture, only the child `in_mc` slides

protected:
    void setEventListeners(bool on) override;

private:
    void onEF();

    Ref<MovieClip> in_mc;
    Point startP;
    Point startInP;
    bool isOn = false;
    int steps = 0;
    SoundHandle loop_;
};

}  // namespace kibbo
