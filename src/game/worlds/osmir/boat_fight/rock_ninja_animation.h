#pragma once

#include "game/worlds/osmir/ninja_animation.h"

namespace kibbo {

class MiniGamBoatOsmir;

/// A ninja who waits on a passing rock, and leaps aboard unless a stone knocks him into the sea first.
class RockNinjaAnimation : public NinjaAnimation {
public:
    RockNinjaAnimation(MovieClip* ninja, MiniGamBoatOsmir& owner);

    void delEvents() override { addRemFrameTick(&RockNinjaAnimation::onEF, false); }
    bool checkBullet(Cocos& bullet, Point globalPoint) override;

protected:
    void ninjaEndAnimation() override;

private:
    void onEF();
    void leap(double screenX);

    MiniGamBoatOsmir& minigame;
    bool isFalling = false;
    bool destroyedOnce = false;  // he has struck the heroes' boat
};

}  // namespace kibbo
