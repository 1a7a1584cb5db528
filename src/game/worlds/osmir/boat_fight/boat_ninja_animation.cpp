/*
 * Throws stones on a one-shot timer that pushStone and a hit both set anew. A stone leaves through
 * onFrameStone, either at the release frame or early because of a hit, and stonePoint is set
 * before NINJA_STONE goes out.
 */
#include "game/worlds/osmir/boat_fight/boat_ninja_animation.h"

#include "game/app/game.h"
#include "game/frame/my_func.h"

namespace kibbo {
namespace {

constexpr std::string_view THROW = "throw_stone";
constexpr int SHORTEST_WAIT_MS = 1800;
constexpr int WAIT_SPREAD_MS = 700;
constexpr int LIFTED_FRAME = 10;  // past it, a hit makes him drop the stone
constexpr int RELEASE_FRAME = 22;
constexpr Point THROWN_AT{468, 470};
constexpr Point DROPPED_AT{550, 470};
constexpr double VOICE_X = 600;

}  // namespace

BoatNinjaAnimation::BoatNinjaAnimation(MovieClip* ninja) : NinjaAnimation(ninja) {
    waitToPush();
}

void BoatNinjaAnimation::waitToPush() {
    // Gives 1800 to 2499 ms, as random stays below its argument.
    timeoutPush.setDelay(SHORTEST_WAIT_MS + MyFunc::random(WAIT_SPREAD_MS));
    timeoutPush.restart();
}

void BoatNinjaAnimation::pushStone() {
    Game::iAm->playSound("spittle_sound_quick", VOICE_X);
    showAnimation(THROW, false);
    stoneReleased = false;
    addRemFrameScript(get_inner_mc(), RELEASE_FRAME, true, [this] { onFrameStone(THROWN_AT); });
    waitToPush();
}

void BoatNinjaAnimation::onFrameStone(Point at) {
    stonePoint = at;
    stoneReleased = true;
    Game::iAm->playSound("stone_water_j offset=0.1", at.x);
    dispatchEvent(NINJA_STONE);
}

bool BoatNinjaAnimation::checkBullet(Cocos& bullet, Point globalPoint) {
    // Read before the base call, since a hit can change the animation. On frame 15 he still holds
    // the stone and drops it; on frame 8, or after the release, a hit drops none.
    const bool holdsStone = anim() == THROW && !stoneReleased && get_inner_mc()->currentFrame() > LIFTED_FRAME;
    if (!NinjaAnimation::checkBullet(bullet, globalPoint)) return false;
    if (holdsStone) onFrameStone(DROPPED_AT);
    waitToPush();
    return true;
}

}  // namespace kibbo
