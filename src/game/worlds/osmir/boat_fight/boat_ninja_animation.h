#pragma once

#include "game/worlds/osmir/ninja_animation.h"

namespace kibbo {

/// The ninja in the other boat. He skims a stone at the heroes every two seconds or so; a hit puts him off.
class BoatNinjaAnimation : public NinjaAnimation {
public:
    /// He has let go of a stone at `stonePoint`.
    static constexpr EventType<> NINJA_STONE{"ninjaStone"};

    explicit BoatNinjaAnimation(MovieClip* ninja);

    void delEvents() override { timeoutPush.stop(); }
    bool checkBullet(Cocos& bullet, Point globalPoint) override;

    Point stonePoint;

private:
    void waitToPush();
    void pushStone();
    void onFrameStone(Point at);

    bool stoneReleased = false;
    Timer timeoutPush{0, [this] { pushStone(); }, Timer::ONCE};
};

}  // namespace kibbo
