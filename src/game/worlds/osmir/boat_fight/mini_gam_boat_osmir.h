#pragma once

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"
#include "game/minigames/minigame_aim.h"
#include "game/minigames/minigame_base.h"
#include "game/minigames/minigame_clock.h"
#include "game/worlds/osmir/boat_fight/boat_ninja_animation.h"
#include "game/worlds/osmir/boat_fight/drifting_rocks.h"

namespace kibbo {

/// The boat fight. The heroes throw stones from their boat: seven hits on the ninja ahead win, and one of his stones
/// or one ninja who leaps aboard from a rock loses.
class MiniGamBoatOsmir : public PhysicsMovie, public MinigameBase {
public:
    static constexpr int HITS_TO_WIN = 7;

    explicit MiniGamBoatOsmir(std::string_view tag);

    double dRealFr() const override { return clock.dRealFrames; }
    void checkHitBullet(Cocos& bullet, Point globalPoint) override;

    /// The heroes' boat is struck, by a stone or else by a ninja.
    void boomPlayer(bool byStone);

    Ref<BoatNinjaAnimation> ninjaBoatAnim;

protected:
    void setEventListeners(bool on) override;

private:
    struct NinjaStone {
        Ref<MovieClip> mc;
        Ref<BaseAnimation1f> anim;

        bool isBursting() const { return anim->anim() == "boom"; }
        void burst() const { anim->showAnimation("boom", false); }
    };

    void onEF();
    void onHeroesAnimationEnd();
    bool isReloading() const;
    void throwStone();
    void addNinjaStone();
    void moveNinjaStones();
    bool isAStoneOnItsWay() const;
    void showOneFinger();
    void showAimPath();
    void splash(Cocos& bullet);
    void hitNinjaStones(Cocos& bullet, Point globalPoint);
    void hitNinjas(Cocos& bullet, Point globalPoint);
    void win();
    void decide();

    MinigameClock clock;
    MinigameAim aim;
    Ref<DriftingRocks> rocks_mc;
    Ref<Container> ninja_stones_mc;
    Ref<MovieClip> hits_mc;  // the sky lanterns over the ninja ahead, one alight for each hit on him
    Ref<MovieClip> vividi_mc;
    std::vector<Ref<MovieClip>> aimDots;  // where a stone thrown now would fly
    Ref<BaseAnimation1f> kibboAnim;
    std::vector<NinjaStone> ninjaStones;  // one that he drops may follow close on one that he has thrown
    std::optional<double> prevShootT;     // ms
    bool isDone = false;
    bool knockedOffARockNinja = false;  // the player needs no more showing how
    SoundHandle mechanismSnd;
};

}  // namespace kibbo
