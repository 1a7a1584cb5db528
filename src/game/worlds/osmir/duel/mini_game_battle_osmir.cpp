/*
 * Runs the duel between the heroes, waves of ninjas and the boss above them. Each tick turns the
 * archer to the pointer, advances the clock, sends a wave when one is due and places the tutorial
 * finger. The trigger looses an arrow and, low on the screen, also swings the sword on that side.
 * Arrows come back through checkHitBullet, while the ninjas report by events: HIT costs a guard a
 * block, and KILLED removes the ninja. Once isDone is set, by a win or a loss, waves, shots and
 * arrow hits stop.
 */
#include "game/worlds/osmir/duel/mini_game_battle_osmir.h"

#include <cmath>

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/auto_delete_animation.h"
#include "game/frame/design_space.h"
#include "game/frame/my_func.h"
#include "game/level/work_zone.h"
#include "game/minigames/cocos.h"

namespace kibbo {
namespace {

constexpr int BLOCKS_TO_LOSE = 10;
constexpr double VICTORY_SECONDS = 4;

// The bow. Places are in pixels.
constexpr Point AIM_START{325, 445};
constexpr double AIM_SCALE = 1.5;
constexpr double AIM_X_LEFT = 330;
constexpr double AIM_X_RIGHT = 300;
constexpr double RELOAD_MS = 250;
constexpr double ARROW_SPEED = 20;  // pixels for each clock unit
constexpr double ARROW_FLOOR = 463;
constexpr double ARROW_UNSEEN_SECONDS = 0.04;
constexpr double TWANG_ASIDE = 100;

// The swords.
constexpr double SWORDS_BELOW_Y = 320;
constexpr double SWING_SECONDS = 0.3;
// More than the 50 to 55 pixels at which a ninja stops, so one who is striking can be struck back.
constexpr double SWORD_REACH = 60;
constexpr double BLOW_HEIGHT = 50;

// The waves.
constexpr int SMALLEST_WAVE = 3;
constexpr int SHORTEST_WAVE_WAIT = 5;
constexpr int WAVE_WAIT_SPREAD = 3;
constexpr int WAVE_LENGTH = 200;  // pixels beyond the edge
constexpr int WAVE_DEPTH = 3;     // pixels below the ground's line
constexpr double WAR_CRY_X_LEFT = 200;
constexpr double WAR_CRY_X_RIGHT = 450;

// A sootling is about to strike this close to a guard: some two or three seconds of walking from his blow.
constexpr double NEAR_A_GUARD = 170;

}  // namespace

MiniGameBattleOsmir::MiniGameBattleOsmir(std::string_view tag) : PhysicsMovie(tag) {
    // Comes first, because the animations below are built on clips that this call fetches.
    getMyMcsPropertiesFrom(myMC, {{"kibboMini", kibboMini},
                                  {"kibboBig", kibboBig},
                                  {"vividIlim", vividIlim},
                                  {"hits_mc", hits_mc},
                                  {"kibboBig_hearts", kibboBig_hearts},
                                  {"vividIlim_hearts", vividIlim_hearts}});
    mouseEnabled = true;

    boss_mc = addChildExt(myMC, makeClip("el_j14_boss"), BossAnimation::LEFT_X, BossAnimation::LEFT_Y);
    boss_anim = make<BossAnimation>(boss_mc.get(), *this);
    kibboBig_anim = make<BattleKibboAnim>(kibboBig);
    vividIlim_anim = make<BattleKibboAnim>(vividIlim);
    addChildExt(this, aim.arrow_mc, AIM_START.x, AIM_START.y, AIM_SCALE)->visible = false;
    tutor_mc = addChild(makeClip("el_edu_click"));
    tutor_mc->visible = false;
}

void MiniGameBattleOsmir::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    if (on) {
        // The first wave comes at once; it also sets the deadline that onEF waits for.
        generateSomeNinjas();
    } else {
        boss_anim->delEvents();
        for (const auto& ninja : ninjas) ninja->delEvents();
    }
    addRemFrameTick(&MiniGameBattleOsmir::onEF, on);
    addRemEvList(this, MinigameAim::trigger(), &MiniGameBattleOsmir::onTrigger, on);
    *Cocos::BOOM_SOUND = on ? "arrow_body_j" : Cocos::DEFAULT_BOOM_SOUND;
    *Cocos::MAX_Y_SOUND = on ? "arrow_ground_j" : "";
}

void MiniGameBattleOsmir::onEF() {
    if (isDone) return;
    followPointer();
    clock.tick();
    if (clock.hasReached(nextNinjaFrame)) generateSomeNinjas();
    guide();
}

/// The finger taps a sootling who is about to strike, until the player has knocked one out, and else Lord Soot, until
/// the first arrow has struck him.
void MiniGameBattleOsmir::guide() {
    const MovieClip* target = isNinjaDown ? nullptr : ninjaAboutToStrike();
    // The finger points at the boss only while he stands, not while he arrives or flies.
    if (!target && boss_anim->kHits == 0 && boss_anim->anim() == "stand") target = boss_mc;
    tutor_mc->visible = target != nullptr;
    // The target's own mark lies deep in another clip, so its place goes by way of the stage into
    // this movie's coordinates.
    if (target) tutor_mc->setPosition(globalToLocal(target->child("aim_point")->localToGlobal()));
}

const MovieClip* MiniGameBattleOsmir::ninjaAboutToStrike() const {
    const MovieClip* nearest = nullptr;
    // Starting from the limit does two jobs: a ninja 170 or more pixels from both guards never
    // qualifies, and of two at 100 and 60 the one at 60 wins.
    double nearestDistance = NEAR_A_GUARD;
    for (const auto& ninja : ninjas) {
        if (ninja->killed) continue;
        const double x = ninja->ninja_mc->x();
        for (const MovieClip* guard : {vividIlim.get(), kibboBig.get()}) {
            if (std::abs(x - guard->x()) >= nearestDistance) continue;
            nearestDistance = std::abs(x - guard->x());
            nearest = ninja->ninja_mc;
        }
    }
    return nearest;
}

void MiniGameBattleOsmir::followPointer() {
    // With nothing to follow, the last aim and side stay as they are.
    if (!aim.follow()) return;
    const double degrees = aim.arrow_mc->rotation();
    // Zero degrees points right and -90 straight up, so anything beyond 90 either way aims left.
    isLeftMouse = std::abs(degrees) > 90;
    kibboMini->setScaleX(isLeftMouse ? 1 : -1);
    // The body's mirrored scale does half the work: aims of -80 and -100 both give the bow 10
    // degrees, and the two sides come out as mirror images.
    kibboMini->clip("inner_mc")->child("bow_mc")->setRotation(isLeftMouse ? -(degrees + 90) : degrees + 90);
    aim.arrow_mc->setX(isLeftMouse ? AIM_X_LEFT : AIM_X_RIGHT);
    isShooting = true;
    // Only a pointer in the lower part of the screen, near the guards, brings in the swords;
    // onTrigger shoots in either case.
    isSwording = mouse().y > SWORDS_BELOW_Y;
}

// The ninjas.

void MiniGameBattleOsmir::generateSomeNinjas() {
    // Waves grow with the boss's wounds by integer division: 3 ninjas at no hits, 4 at one or two,
    // 5 at three.
    const int generateK = SMALLEST_WAVE + (boss_anim->kHits + 1) / 2;
    const bool fromLeft = generateSide < 0;
    Game::iAm->playSound("crowd_attack_j", fromLeft ? WAR_CRY_X_LEFT : WAR_CRY_X_RIGHT);
    // The sign alone matters; flipping it makes the waves come from alternate sides.
    generateSide = -generateSide;
    for (int i = 0; i < generateK; ++i) generateNinja(fromLeft);
    nextNinjaFrame = clock.deadlineAfter(SHORTEST_WAVE_WAIT + MyFunc::random(WAVE_WAIT_SPREAD));
}

void MiniGameBattleOsmir::generateNinja(bool fromLeft) {
    const Ref<MovieClip> clip = makeClip(randomFraction() > 0.5 ? "el_j14_ninja1" : "el_j14_ninja2");
    // Scattered starts string the wave out, so that its ninjas don't all reach the guard together.
    const double beyond = MyFunc::random(WAVE_LENGTH);
    addChildExt(myMC, clip, fromLeft ? -beyond : DESIGN_WIDTH + beyond,
                BossAnimation::DOWN_Y + MyFunc::random(WAVE_DEPTH));
    clip->setScaleX(fromLeft ? 1 : -1);
    clip->name = "ninja_mc";

    // Made only after the clip has been placed, since the constructor records its x as the place
    // to run back to.
    ninjas.push_back(make<BattleNinjaAnimation>(clip, *this));
    BattleNinjaAnimation* ninja = addChild(ninjas.back());  // as a child it outlasts the event that removes it
    // Each side has its own guard, and the strikes of this ninja count against that one, wherever
    // the pointer is.
    BattleKibboAnim* guard = fromLeft ? vividIlim_anim : kibboBig_anim;
    addRemEvList(
        ninja, BattleNinjaAnimation::HIT, [this, guard] { onStrike(*guard); }, true);
    addRemEvList(
        ninja, BattleNinjaAnimation::KILLED, [this, ninja] { removeNinja(*ninja); }, true);
    ninja->go(*guard->kibbo_mc);
}

void MiniGameBattleOsmir::onStrike(BattleKibboAnim& guard) {
    // A strike that comes too soon after the last block, or on a fallen guard, costs no heart and
    // shows no effect.
    if (!guard.showBlock()) return;
    MovieClip* hearts = (&guard == vividIlim_anim.get() ? vividIlim_hearts : kibboBig_hearts).get();
    // Frame 1 is the untouched row, so three blocks show frame 4 and ten show frame 11.
    hearts->gotoAndStop(std::min(guard.kHits, BLOCKS_TO_LOSE) + 1);
    showBoom(guard.kibbo_mc->position());
    Game::iAm->playSound("sword_kibbo_j", guard.kibbo_mc->x());
    if (guard.kHits < BLOCKS_TO_LOSE) return;
    guard.showKilled();
    tutor_mc->visible = false;
    // Ninjas already at the other guard go on striking and may fell him too, but the loss is
    // reported once.
    if (!std::exchange(isDone, true)) getWZ()->onLoose();
}

void MiniGameBattleOsmir::removeNinja(BattleNinjaAnimation& ninja) {
    ninja.ninja_mc->removeFromParent();
    ninja.removeMe();
    // The list comes last, so that it still holds the ninja while the lines above use the
    // reference.
    std::erase_if(ninjas, [&ninja](const auto& other) { return other.get() == &ninja; });
}

// The heroes.

void MiniGameBattleOsmir::onTrigger() {
    if (isDone || !isShooting) return;
    followPointer();  // a quick tap comes and goes between two frames
    // The reload time holds back the arrow alone; the sword below has its own limit in showHit,
    // which refuses a swing during a swing.
    if (!timeLastShoot || now() - *timeLastShoot >= RELOAD_MS) shoot();

    BattleKibboAnim* guard = isLeftMouse ? vividIlim_anim : kibboBig_anim;
    // The blow lands a little after the swing begins, and swordFalls looks for a victim only then,
    // so a ninja may step into it or die before it.
    if (isSwording && guard->showHit()) funcLater([this, guard] { swordFalls(*guard); }, SWING_SECONDS);
}

void MiniGameBattleOsmir::shoot() {
    const auto arrow = make<Cocos>("el_j14_arrow", aim.angleR(), ARROW_SPEED, *this);
    addChildExt(this, arrow, aim.arrow_mc->x(), aim.arrow_mc->y());
    Game::iAm->playSound("arrow_start", kibboMini->x() + (isLeftMouse ? -TWANG_ASIDE : TWANG_ASIDE));
    arrow->setRotation(aim.arrow_mc->rotation() - 90);
    arrow->moveRotation = true;
    arrow->maxY = ARROW_FLOOR;
    arrow->isStatic = true;
    arrow->selfDR = 0;
    arrow->visAfter = ARROW_UNSEEN_SECONDS;
    arrow->visible = false;
    timeLastShoot = now();
}

void MiniGameBattleOsmir::swordFalls(const BattleKibboAnim& guard) {
    // One swing fells one ninja: the first in the list within reach, which is the one who was sent
    // earliest, not the nearest.
    for (const auto& ninja : ninjas) {
        const Point at = ninja->ninja_mc->position();
        if (ninja->killed || std::abs(at.x - guard.kibbo_mc->x()) >= SWORD_REACH) continue;
        ninja->showKilled();
        isNinjaDown = true;
        showBoom({at.x, at.y - BLOW_HEIGHT});
        Game::iAm->playSound("sword_ninja_j", at.x);
        return;
    }
}

void MiniGameBattleOsmir::checkHitBullet(Cocos& bullet, Point globalPoint) {
    if (isDone) return;
    const auto stopArrow = [&] {
        showBoom(globalToLocal(globalPoint));
        bullet.removeMe();
    };
    // The boss is tried first. An arrow that hits him without winning is still tried on the
    // ninjas, where the first hit ends the search.
    if (boss_anim->checkBullet(globalPoint)) {
        stopArrow();
        // As with the hearts, frame 1 stands for no hits.
        hits_mc->gotoAndStop(boss_anim->kHits + 1);
        if (boss_anim->kHits >= HITS_TO_WIN) return win();
    }
    for (const auto& ninja : ninjas) {
        if (!ninja->checkBullet(bullet, globalPoint)) continue;
        isNinjaDown = true;
        return stopArrow();
    }
}

void MiniGameBattleOsmir::showBoom(Point at) {
    addChildExt(this, make<AutoDeleteAnimation>("el_j14_boom", "show"), at.x, at.y);
}

void MiniGameBattleOsmir::win() {
    // The last arrow has already started the boss's "boom" or "jump_boom"; marking him beaten now
    // makes the jump that follows go down to the heroes.
    boss_anim->showLoose();
    // Also keeps a guard who falls later from turning the win into a loss.
    isDone = true;
    tutor_mc->visible = false;
    for (const int hero : {1, 2, 3}) CharacterHero::playWinSound(hero, DESIGN_WIDTH / 2);
    // Completion is put off so that the boss's descent and the ninjas' flight can be seen.
    funcLater([this] { getWZ()->onCompleteLevel(true); }, VICTORY_SECONDS);
    Game::iAm->playSound("crowd_scream_j");
    for (const auto& ninja : ninjas) ninja->goBack();
}

}  // namespace kibbo
