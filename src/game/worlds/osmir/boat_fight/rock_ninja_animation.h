#pragma once

#include "game/worlds/osmir/ninja_animation.h"

namespace kibbo {

class MiniGamBoatOsmir;

/// A ninja who waits on a passing rock, and leaps aboard unless a stone knocks him into the sea first.
class RockNinjaAnimation : public NinjaAnimation {
public:
    // The frames of his warning, `leap_mc`.
    static constexpr int CALM = 1;
    static constexpr int ABOUT_TO_LEAP_WITH_FINGER = 2;
    static constexpr int ABOUT_TO_LEAP = 3;

    RockNinjaAnimation(MovieClip* ninja, MiniGamBoatOsmir& owner);

    void delEvents() override { addRemFrameTick(&RockNinjaAnimation::onEF, false); }

    /// He stands on his rock, a little over two seconds before he leaps.
    bool isAboutToLeap() const;
    /// One of the frames above.
    void showWarning(int frame);
    bool checkBullet(Cocos& bullet, Point globalPoint) override;

protected:
    void ninjaEndAnimation() override;

private:
    Point screenPosition() const;
    void onEF();
    void leap(double screenX);

    MiniGamBoatOsmir& minigame;
    bool isFalling = false;
    bool destroyedOnce = false;  // he has struck the heroes' boat
};

}  // namespace kibbo
