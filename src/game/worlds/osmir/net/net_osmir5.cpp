/*
 * Swings a pinned net until it tears and puts the real heroes in place of the pictures inside it.
 * Presses add force, while onEF() watches the angle each frame, creaking on the way and calling
 * tear() past the limit. After that finished_ turns the same tick into a brake on the torn net's
 * drift.
 */
#include "game/worlds/osmir/net/net_osmir5.h"

#include <array>

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/frame/my_func.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/scenes/plimm_style_clicker.h"
#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {
namespace {

constexpr Point PIN_OFFSET{-1, -68};
constexpr double PRESS_FORCE = 4;
constexpr double CREAK_DEGREES = 5;
constexpr double CREAK_VOLUME = 5;  // for each radian a second
constexpr double CREAK_PAN_PIXELS = 100;
constexpr double TEAR_DEGREES = 25;
constexpr double SPILL_SPEED = -0.7;
constexpr double CALM_SPEED = 0.05;  // metres a second
constexpr double TORN_DAMPING = 0.95;
constexpr int SPLASH_SWITCH_ID = 1;
constexpr std::array CAUGHT{CharacterHero::KIBBO_SLIM, CharacterHero::KIBBO_BIG, CharacterHero::KIBBO_MINI};

}  // namespace

NetOsmir5::NetOsmir5(std::string_view tag) : PhysicsMorph(tag) {
    setClassGeneral<PhysicsMorph>();
    isMorphOnContact = false;
    soundCrack = "break_j";
    collideMaskBits = GameSettings::BITS_CHAR_MASK;  // the heroes are made inside it, a step before its body goes
    setMouseEnbl(true);
    setButtonMode(true);
}

void NetOsmir5::setEventListeners(bool on) {
    PhysicsMorph::setEventListeners(on);
    addRemFrameTick(&NetOsmir5::onEF, on);
}

void NetOsmir5::createMyObject() {
    // Kept from the first call, so that a later one pins the net at the same point even if it has
    // swung away since.
    if (!start_) start_ = position();
    PhysicsMorph::createMyObject();
    createPin(*start_ + PIN_OFFSET);
}

void NetOsmir5::mouseDown() {
    if (finished_) return PhysicsMorph::mouseDown();
    // Pushes the way the net already moves, so that well-timed presses build up the swing. From
    // rest the push goes left.
    applyForce({velocity().x > 0 ? PRESS_FORCE : -PRESS_FORCE, 0}, getPos());
}

void NetOsmir5::onEF() {
    if (!finished_) {
        // One creak for each side in turn: with soundSide_ at 1 it is due past 5 degrees, then
        // creak() flips the sign and the next waits for less than -5.
        if (rotation() * soundSide_ > CREAK_DEGREES) creak();
        // Only a swing to positive angles tears the net; -30 degrees does not.
        if (rotation() > TEAR_DEGREES) tear();
    } else if (velocity().x > CALM_SPEED) {
        // Brakes rightward drift only: a speed of 1 becomes 0.95, then 0.9025, until it is no more
        // than 0.05.
        setVelocity({velocity().x * TORN_DAMPING, velocity().y});
    }
}

void NetOsmir5::creak() {
    const double volume = CREAK_VOLUME * std::abs(aBody->angularVelocity());
    Game::iAm->playSound("creak_wood_j vol=" + MyFunc::numberText(volume), x() - soundSide_ * CREAK_PAN_PIXELS);
    soundSide_ = -soundSide_;
}

void NetOsmir5::tear() {
    finished_ = true;
    setMouseEnbl(false);
    const Ref<MovieClip> bag = myMC->clip("in_mc")->clip("net1");
    // The places are read from the pictures before doMorph() changes the net, and in the order of
    // CAUGHT, since the loop below pairs them by index.
    std::vector<Point> places;
    for (const std::string_view tag : CAUGHT)
        places.push_back(parent()->globalToLocal(bag->child(tag)->localToGlobal()));

    removePin();
    doMorph();
    for (std::size_t i = 0; i < CAUGHT.size(); ++i) {
        CharacterHero* hero = PlimmStyleClicker::appearRealKibbo(CAUGHT[i], places[i], physWorld);
        hero->setState(Character::_STAND);
        hero->jump(0, SPILL_SPEED, 0, true);
        hero->showAnimation(Character::_FLY_DOWN);
        hero->parent()->addChildAt(hero, int(i));
    }
    // The heroes are still falling when they reach the water.
    for (PhysicsSwitcher* switcher : physWorld->getClassG<PhysicsSwitcher>()) {
        if (switcher->id != SPLASH_SWITCH_ID) continue;
        switcher->checkOpenAbility = false;
        break;
    }
}

}  // namespace kibbo
