/*
 * Takes the dog from the belt to the left, and then right along the street once it is low enough.
 * onEF drives this frame by frame: choosePhase compares its place with the thresholds, and
 * leftPhase or rightPhase sends it off. GARBAGE_STOP can also end the belt phase. The magnet's
 * grip works through _state, and contactMySwitch leaves phase_ as it was.
 */
#include "game/worlds/osmir/street/robot_dog_osmir.h"

#include "game/level/physics_world.h"
#include "game/worlds/osmir/street/garbage_robot_osmir.h"

namespace kibbo {
namespace {

constexpr double RUN_SPEED = 11.1;  // three times the belt's, so that it can make headway against it
constexpr double DAZED_MS = 200;

// Places, in px.
constexpr double BELT_END_X = 110;
constexpr double DEEP_IN_LIFT_X = 60;
constexpr double LIFT_EDGE_X = 50;
constexpr double BACK_FROM_EDGE_X = 80;
constexpr double STREET_END_X = 600;
constexpr double STREET_RANGE = 200;
constexpr double STREET_Y = 350;
constexpr double ALOFT_Y = 250;

}  // namespace

RobotDogOsmir::RobotDogOsmir(std::string_view tag) : CharacterOther(tag) {
    setClassGeneral<CharacterOther>();
    jumpWhenIamAngry = false;
    speed = RUN_SPEED;
    sndGo = "dog_run_loop_j";
}

void RobotDogOsmir::setEventListeners(bool on) {
    CharacterOther::setEventListeners(on);
    addRemEvList(physWorld, GarbageRobotOsmir::GARBAGE_STOP, &RobotDogOsmir::onGarbageStop, on);
}

void RobotDogOsmir::onGarbageStop() {
    if (phase_ == Phase::RUN_CONVEYOR) leftPhase();
}

void RobotDogOsmir::contactMySwitch(bool on, PhysicsSwitcher* switcher) {
    if (isStreetLever(switcher)) return;
    if (on && _state != _MAGNET) {
        releasedMs_.reset();
        setState(_MAGNET);
        stopPhysics();
    } else if (!on && _state != _GO && !releasedMs_) {
        // Only the first release is timed, so repeated signals do not prolong the daze.
        releasedMs_ = now();
    }
}

void RobotDogOsmir::onEF() {
    if (_state == _MAGNET) {
        // Released at 1000 ms, the dog stays dazed until the first frame at 1200 ms or later. Till
        // then the base's frame step and choosePhase are skipped.
        if (!releasedMs_ || now() - *releasedMs_ < DAZED_MS) return;
        // It runs on to where it was running, if anywhere: the phases below send it on once it is low or far enough.
        setState(_GO);
        wakeUp();
    }
    CharacterOther::onEF();
    if (_state == _GO && _frame != _GO) showAnimation(_GO);
    choosePhase();
}

void RobotDogOsmir::choosePhase() {
    // y grows downwards, and the gap between ALOFT_Y and STREET_Y keeps the dog from wavering:
    // running right at y 300 it goes on, and only above 250 does it turn left again.
    if (phase_ == Phase::RUN_CONVEYOR && x() < BELT_END_X) {
        leftPhase(DEEP_IN_LIFT_X);
    } else if (phase_ == Phase::RUN_LEFT && x() < LIFT_EDGE_X) {
        leftPhase(BACK_FROM_EDGE_X);
    } else if (phase_ != Phase::RUN_RIGHT && y() > STREET_Y) {
        rightPhase();
        playMySound("dog_j");
    } else if (phase_ == Phase::RUN_RIGHT && y() < ALOFT_Y) {
        leftPhase();
    }
}

void RobotDogOsmir::leftPhase(double targetX) {
    phase_ = Phase::RUN_LEFT;
    rangeX = 0;
    go(Point{targetX, y()});
}

void RobotDogOsmir::rightPhase() {
    phase_ = Phase::RUN_RIGHT;
    rangeX = STREET_RANGE;
    go(Point{STREET_END_X, y()});
}

}  // namespace kibbo
