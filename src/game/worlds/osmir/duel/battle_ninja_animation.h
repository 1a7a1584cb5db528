#pragma once

#include "game/minigames/minigame_base.h"
#include "game/worlds/osmir/ninja_animation.h"

namespace kibbo {

/// Drives a ninja of the duel, who walks up to a guard and strikes him until an arrow or a sword stops him.
class BattleNinjaAnimation : public NinjaAnimation {
public:
    static constexpr EventType<> HIT{"hit"};        ///< a strike has landed
    static constexpr EventType<> KILLED{"killed"};  ///< his tumble is over

    BattleNinjaAnimation(MovieClip* ninja, const MinigameBase& owner);

    void delEvents() override;
    bool checkBullet(Cocos& bullet, Point globalPoint) override;

    void showKilled();
    void go(const MovieClip& guard);
    /// Runs off the way he came, for good.
    void goBack();

    bool killed = false;

protected:
    void ninjaEndAnimation() override;
    void reactBulletHit(Cocos& bullet) override;

private:
    void walkTo(double targetX);
    void onEF();
    void strike();

    const MinigameBase& minigame;
    const MovieClip* kibbo = nullptr;  // the guard whom he is after
    const double startX;
    double destX = 0;
    int side = 1;  // -1 to the left; doubled when he runs
    Timer hitTimeout;
};

}  // namespace kibbo
