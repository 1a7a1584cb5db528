#pragma once

#include <optional>
#include <vector>

#include "game/level/physics_movie.h"
#include "game/minigames/minigame_aim.h"
#include "game/minigames/minigame_base.h"
#include "game/minigames/minigame_clock.h"
#include "game/worlds/osmir/duel/battle_kibbo_anim.h"
#include "game/worlds/osmir/duel/battle_ninja_animation.h"
#include "game/worlds/osmir/duel/boss_animation.h"

namespace kibbo {

/// The duel on the pagoda's roof. Mini shoots at the boss, while Slim and Big hold off waves of ninjas to the left and
/// right. Ten hits on the boss win; a guard's tenth block loses.
class MiniGameBattleOsmir : public PhysicsMovie, public MinigameBase {
public:
    static constexpr int HITS_TO_WIN = 10;

    explicit MiniGameBattleOsmir(std::string_view tag);

    double dRealFr() const override { return clock.dRealFrames; }
    void checkHitBullet(Cocos& bullet, Point globalPoint) override;

protected:
    void setEventListeners(bool on) override;

private:
    void onEF();
    void followPointer();
    void guide();
    const MovieClip* ninjaAboutToStrike() const;

    void generateSomeNinjas();
    void generateNinja(bool fromLeft);
    void onStrike(BattleKibboAnim& guard);
    void removeNinja(BattleNinjaAnimation& ninja);

    void onTrigger();
    void shoot();
    void swordFalls(const BattleKibboAnim& guard);
    void showBoom(Point at);
    void win();

    MinigameClock clock;
    MinigameAim aim;
    Ref<MovieClip> kibboMini, kibboBig, vividIlim;
    Ref<MovieClip> kibboBig_hearts, vividIlim_hearts;  // half a heart lost for each block
    Ref<MovieClip> hits_mc;                            // the garland, with a lantern alight for each hit on the boss
    Ref<MovieClip> boss_mc;
    Ref<MovieClip> tutor_mc;  // a finger that shows a new player what to click
    Ref<BossAnimation> boss_anim;
    Ref<BattleKibboAnim> kibboBig_anim, vividIlim_anim;
    std::vector<Ref<BattleNinjaAnimation>> ninjas;  // in the order of making

    double nextNinjaFrame = 0;            // the clock's deadline for the next wave
    int generateSide = -1;                // of the next wave: -1 left, 1 right
    std::optional<double> timeLastShoot;  // ms
    bool isShooting = false;              // there is an aim to shoot along
    bool isLeftMouse = false;
    bool isSwording = false;   // the pointer is low enough to call for a sword
    bool isDone = false;       // won or lost
    bool isNinjaDown = false;  // the player has knocked out a ninja
};

}  // namespace kibbo
