/*
 * Plays a guard's swing, parry and death, and tells the caller by a bool whether a swing or a
 * block has really begun or counted. After showKilled both are refused.
 */
#include "game/worlds/osmir/duel/battle_kibbo_anim.h"

#include "game/characters/heroes/character_hero.h"

namespace kibbo {
namespace {

constexpr double SPARED_MS = 300;  // after a block

}  // namespace

BattleKibboAnim::BattleKibboAnim(MovieClip* kibbo) : BaseAnimation1f(kibbo), kibbo_mc(kibbo) {
    staticFrame = "stand";
    isEndAnimsStatic = false;
    showStatic();
}

bool BattleKibboAnim::showHit() {
    if (isDone || anim() == "hit") return false;
    showAnimation("hit", false);
    return true;
}

bool BattleKibboAnim::showBlock() {
    // Blows 200 ms apart cost one block, not two.
    if (isDone || (prevHitTime && now() - *prevHitTime <= SPARED_MS)) return false;
    ++kHits;
    prevHitTime = now();
    if (anim() != "block") showAnimation("block", false);
    return true;
}

void BattleKibboAnim::showKilled() {
    isDone = true;
    showAnimation("killed", false);
    CharacterHero::playDeadSound(kibbo_mc->x());
}

void BattleKibboAnim::onEndAnimation() {
    // A block is left out on purpose of this return to standing, so he keeps his guard up.
    if (anim() == "hit") showStatic();
}

}  // namespace kibbo
