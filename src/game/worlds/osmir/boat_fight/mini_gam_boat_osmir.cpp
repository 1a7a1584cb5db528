#include "game/worlds/osmir/boat_fight/mini_gam_boat_osmir.h"

#include <algorithm>

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/auto_delete_animation.h"
#include "game/frame/design_space.h"
#include "game/hints/tip.h"
#include "game/level/work_zone.h"
#include "game/minigames/cocos.h"
#include "game/worlds/osmir/boat_fight/rock_ninja_animation.h"

namespace kibbo {
namespace {

constexpr Point NINJA_BOAT{658, 413};
constexpr Point HEROES_BOAT{67, 433};
constexpr Point ARROW{60, 5};  // in the heroes' boat
constexpr double MOTOR_X = 100;
constexpr double THROW_SOUND_X = HEROES_BOAT.x + 50;
constexpr double THROW_GAP_MS = 400;
constexpr double THROW_SPEED = 12;  // pixels for each clock unit, and up to 1 more
constexpr double NINJA_STONE_SPEED = 2.5 * DriftingRocks::SPEED;
constexpr double BOW_X = HEROES_BOAT.x + 100;  // where a ninja's stone strikes
constexpr double WATER_Y = 470;
constexpr int AIM_DOTS = 14;
constexpr int TICKS_PER_AIM_DOT = 2;
constexpr double RELOADING_AIM_ALPHA = 0.35;

// The frames of the aim: ready to throw, and filling up again after a throw.
constexpr int AIM_READY = 1;
constexpr int AIM_RELOADING = 2;

}  // namespace

MiniGamBoatOsmir::MiniGamBoatOsmir(std::string_view tag) : PhysicsMovie(tag) {
    mouseEnabled = true;
    addChild(makeClip("el_j10_back"));
    rocks_mc = addChild(make<DriftingRocks>(*this, clock));
    ninja_stones_mc = addChild(make<Container>());
    MovieClip* ninjaBoat_mc = addChildExt(this, makeClip("el_j10_ninja"), NINJA_BOAT.x, NINJA_BOAT.y);
    ninjaBoatAnim = make<BoatNinjaAnimation>(ninjaBoat_mc);
    hits_mc = ninjaBoat_mc->clip("hits_mc");
    vividi_mc = addChildExt(this, makeClip("el_j10_vividi"), HEROES_BOAT.x, HEROES_BOAT.y);
    addChildExt(vividi_mc, aim.arrow_mc, ARROW.x, ARROW.y);
    const Ref<Container> aimPath_mc = addChild(make<Container>());
    for (int i = 0; i < AIM_DOTS; ++i) aimDots.push_back(addChildExt(aimPath_mc, makeClip("el_j10_aim_dot"), 0, 0));

    kibboAnim = make<BaseAnimation1f>(vividi_mc.get());
    kibboAnim->staticFrame = "stand";
    kibboAnim->isEndAnimsStatic = false;  // a wreck stays wrecked
    kibboAnim->endHandler = [this] { onHeroesAnimationEnd(); };
    kibboAnim->showStatic();
}

void MiniGamBoatOsmir::onHeroesAnimationEnd() {
    if (kibboAnim->anim() != "shoot") return;
    aim.arrow_mc->visible = true;
    kibboAnim->showStatic();
}

void MiniGamBoatOsmir::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    if (!on) ninjaBoatAnim->delEvents();
    Cocos::BOOM_SOUND = std::string(on ? "stone_ninja_j" : Cocos::DEFAULT_BOOM_SOUND);
    mechanismSnd = Game::iAm->playStopLoop(on, mechanismSnd, "boat_loop", MOTOR_X);
    addRemFrameTick(&MiniGamBoatOsmir::onEF, on);
    addRemEvList(ninjaBoatAnim, BoatNinjaAnimation::NINJA_STONE, &MiniGamBoatOsmir::addNinjaStone, on);
    addRemEvList(this, MinigameAim::trigger(), &MiniGamBoatOsmir::throwStone, on);
}

void MiniGamBoatOsmir::onEF() {
    if (!isReloading()) aim.arrow_mc->gotoAndStop(AIM_READY);
    aim.follow(!Game::isWebLayout);
    showAimPath();
    clock.tick();
    rocks_mc->drift();
    moveNinjaStones();
    showOneFinger();
}

/// Dots along the way that a stone thrown now would take, at the game's frame rate, down to the water or off the
/// screen: the player sees where it will go before throwing, and that a far one drops. They pale while the aim fills.
void MiniGamBoatOsmir::showAimPath() {
    const double k = 1000 / runtime().stage().frameRate() / MinigameClock::UNIT_MS;
    const double speed = THROW_SPEED + 0.5;
    Point at = HEROES_BOAT + ARROW;
    int step = 0;
    for (const Ref<MovieClip>& dot : aimDots) {
        for (int i = 0; i < TICKS_PER_AIM_DOT; ++i) at = at + Cocos::stepOf(aim.angleR(), speed, ++step, k);
        dot->visible = aim.arrow_mc->visible && at.x >= 0 && at.x <= DESIGN_WIDTH && at.y <= WATER_Y;
        dot->setPosition(at);
        dot->setAlpha((isReloading() ? RELOADING_AIM_ALPHA : 1) * (1 - 0.5 * step / (AIM_DOTS * TICKS_PER_AIM_DOT)));
    }
}

bool MiniGamBoatOsmir::isReloading() const {
    return prevShootT && now() - *prevShootT < THROW_GAP_MS;
}

void MiniGamBoatOsmir::throwStone() {
    if (isDone || !aim.arrow_mc->visible || isReloading()) return;
    prevShootT = now();
    aim.arrow_mc->gotoAndStop(AIM_RELOADING);
    aim.follow(!Game::isWebLayout);  // a quick tap can come and go between two ticks

    const Point arrowP = HEROES_BOAT + ARROW;
    addChildExt(this, make<Cocos>("el_j10_vividItone", aim.angleR(), THROW_SPEED + randomFraction(), *this), arrowP.x,
                arrowP.y);
    Game::iAm->playSound("arrow_start", THROW_SOUND_X);
    kibboAnim->showAnimation("shoot", false);
}

void MiniGamBoatOsmir::addNinjaStone() {
    const Point at = ninjaBoatAnim->stonePoint;
    MovieClip* mc = addChildExt(ninja_stones_mc, makeClip("el_j10_ninja_stone"), at.x, at.y);
    const auto anim = make<BaseAnimation1f>(mc->clip("in_mc"));
    anim->isEndAnimsStatic = false;
    anim->endHandler = [mc] { mc->removeFromParent(); };
    ninjaStones.push_back({mc, anim});
    showOneFinger();
}

void MiniGamBoatOsmir::moveNinjaStones() {
    std::erase_if(ninjaStones, [](const NinjaStone& stone) { return !stone.mc->parent(); });
    for (const NinjaStone& stone : ninjaStones) {
        if (stone.isBursting()) continue;
        stone.mc->setX(stone.mc->x() - NINJA_STONE_SPEED * dRealFr());
        if (stone.mc->x() >= BOW_X) continue;
        stone.burst();
        boomPlayer(true);
    }
}

bool MiniGamBoatOsmir::isAStoneOnItsWay() const {
    return std::any_of(ninjaStones.begin(), ninjaStones.end(),
                       [](const NinjaStone& stone) { return !stone.isBursting(); });
}

/// One finger at a time shows what to hit first: a stone on its way (which has a finger of its own), else a ninja who
/// is about to leap from his rock, until one has been knocked off, else the pin over the ninja ahead while he is
/// awake: a dizzy ninja throws nothing, so the finger leaves him alone until he comes round.
void MiniGamBoatOsmir::showOneFinger() {
    const bool isAStoneTapped = isAStoneOnItsWay();
    bool isANinjaTapped = false;
    for (RockNinjaAnimation* ninja : rocks_mc->ninjas()) {
        const bool isAboutToLeap = ninja->isAboutToLeap();
        const bool tap = isAboutToLeap && !isDone && !knockedOffARockNinja && !isAStoneTapped && !isANinjaTapped;
        ninja->showWarning(!isAboutToLeap ? RockNinjaAnimation::CALM
                           : tap          ? RockNinjaAnimation::ABOUT_TO_LEAP_WITH_FINGER
                                          : RockNinjaAnimation::ABOUT_TO_LEAP);
        isANinjaTapped |= tap;
    }
    for (const NinjaStone& stone : ninjaStones) Tip::showControlsOfLayout(*stone.mc, !isDone);
    if (MovieClip* tip = hits_mc->clip("pin_tip_mc")) {
        tip->visible = !isDone && !isAStoneTapped && !isANinjaTapped && ninjaBoatAnim->anim() != "boom";
        Tip::showControlsOfLayout(*tip);
    }
}

void MiniGamBoatOsmir::checkHitBullet(Cocos& bullet, Point globalPoint) {
    // A stone that one of these has used up still counts for the others.
    if (bullet.y() > WATER_Y) splash(bullet);
    hitNinjaStones(bullet, globalPoint);
    hitNinjas(bullet, globalPoint);
}

void MiniGamBoatOsmir::splash(Cocos& bullet) {
    addChildExt(this, make<AutoDeleteAnimation>("el_j10_mini_splash", "splash"), bullet.x(), bullet.y());
    Game::iAm->playSound("water_splash1_now", bullet.x());
    bullet.removeMe();
}

void MiniGamBoatOsmir::hitNinjaStones(Cocos& bullet, Point globalPoint) {
    for (const NinjaStone& stone : ninjaStones) {
        if (stone.isBursting() || !stone.mc->hitTestPoint(globalPoint)) continue;
        stone.burst();
        Game::iAm->playSound("stone_breaks_j", bullet.x());
        Cocos::sound(bullet.x());
        bullet.removeMe();
    }
}

void MiniGamBoatOsmir::hitNinjas(Cocos& bullet, Point globalPoint) {
    std::vector<NinjaAnimation*> ninjas{ninjaBoatAnim.get()};
    for (RockNinjaAnimation* ninja : rocks_mc->ninjas()) ninjas.push_back(ninja);
    for (NinjaAnimation* ninja : ninjas) {
        if (!ninja->checkBullet(bullet, globalPoint)) continue;
        Cocos::sound(bullet.x());
        bullet.removeMe();
        if (ninja == ninjaBoatAnim.get()) {
            hits_mc->gotoAndStop(std::min(ninja->kHits, HITS_TO_WIN) + 1);
        } else {
            knockedOffARockNinja = true;
        }
        if (!isDone && ninjaBoatAnim->kHits >= HITS_TO_WIN) win();
    }
}

void MiniGamBoatOsmir::decide() {
    isDone = true;
    aim.arrow_mc->visible = false;
}

void MiniGamBoatOsmir::win() {
    decide();
    getWZ()->onCompleteLevel(true);
    for (const int voice : {1, 2, 3}) CharacterHero::playWinSound(voice, HEROES_BOAT.x);
}

void MiniGamBoatOsmir::boomPlayer(bool byStone) {
    if (isDone) return;
    decide();
    kibboAnim->showAnimation(byStone ? "killed" : "killed2", false);
    getWZ()->onLoose();
    Game::iAm->playSound("wood_crash", HEROES_BOAT.x);
    if (byStone) Game::iAm->playSound("stone_breaks_j", HEROES_BOAT.x);
}

}  // namespace kibbo
