#pragma once

#include <optional>

#include "game/frame/base_animation.h"
#include "game/minigames/minigame_base.h"

namespace kibbo {

/// Drives the boss of the duel: a clip with the labelled figure `in_mc` and the target `hit_mc`. Every arrow sends him
/// to the other of two perches, and the last one down to the heroes.
class BossAnimation : public BaseAnimation1f {
public:
    // Pixels: the two perches, and the ground.
    static constexpr double LEFT_X = 132;
    static constexpr double LEFT_Y = 177;
    static constexpr double RIGHT_X = 510;
    static constexpr double RIGHT_Y = 247;
    static constexpr double DOWN_Y = 464;

    /// The clip must stand on the left perch.
    BossAnimation(MovieClip* boss, const MinigameBase& owner);

    void showAnimation(std::string_view label, bool isCyclic = true, bool stopInTheEnd = false) override;
    /// Switches off its tick and its shout. It is never on the stage itself, so its minigame must call this.
    void delEvents();
    /// Whether an arrow at this point of the stage counts as a hit.
    bool checkBullet(Point globalPoint);
    void showLoose();

    int kHits = 0;

private:
    void bossEndAnimation();
    void armShout(bool on);
    bool isJumping() const { return anim() == "jump" || anim() == "jump_boom"; }
    void jump(double degrees);
    void onEF();
    void landOn(Point perch);
    void playHere(std::string_view request) const;

    const Ref<MovieClip> boss_mc;
    const MinigameBase& minigame;
    bool isLeft = true;  // on the left perch, or leaving it
    bool killed = false;
    std::optional<double> prevHitTime;  // ms
    double angleR = 0;                  // of the jump
    int step = 0;                       // ticks of the jump
};

}  // namespace kibbo
