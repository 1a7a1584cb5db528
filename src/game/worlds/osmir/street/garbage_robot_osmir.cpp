/*
 * Passes the magnet's signals on to the street: each one dispatches GARBAGE_STOP or GARBAGE_GO on
 * the world, where the dog and the lever's hint listen for the stop. Between signals, onEF keeps
 * the robot at the x noted in createMyObject.
 */
#include "game/worlds/osmir/street/garbage_robot_osmir.h"

#include "game/app/game.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {
namespace {

constexpr int CLATTER_FRAME = 2;
constexpr double MIDDLE_OF_FIELD = 325;

}  // namespace

bool isStreetLever(const PhysicsSwitcher* switcher) {
    return switcher && switcher->classS == "j4_lever";
}

GarbageRobotOsmir::GarbageRobotOsmir(std::string_view tag) : CharacterOther(tag) {
    setClassGeneral<CharacterOther>();
    jumpWhenIamAngry = false;
    showAnimation("garbage");
    armGarbageSound(true);
}

void GarbageRobotOsmir::createMyObject() {
    // onEF puts him back to this x, so left at its default it would drag him to 0.
    postX_ = x();
    CharacterOther::createMyObject();
}

void GarbageRobotOsmir::armGarbageSound(bool on) {
    addRemFrameScript(ani_mc->get_inner_mc(), CLATTER_FRAME, on,
                      [] { Game::iAm->playSound("garbage_j vol=0.5", MIDDLE_OF_FIELD); });
}

void GarbageRobotOsmir::onEF() {
    CharacterOther::onEF();
    setPos(Point{postX_, getPosW().y}, std::nullopt, false);
}

void GarbageRobotOsmir::contactMySwitch(bool on, PhysicsSwitcher* switcher) {
    if (isStreetLever(switcher)) return;
    armGarbageSound(false);
    // A repeated signal restarts neither the animation nor the sound, but the event below still
    // goes out, so listeners must bear repeats.
    if (const std::string_view label = on ? "magnet" : "unmagnet"; _frame != label) {
        showAnimation(label);
        playMySound("robot_magnet_j");
    }
    physWorld->dispatchEvent(on ? GARBAGE_STOP : GARBAGE_GO);
}

}  // namespace kibbo
