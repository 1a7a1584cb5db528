/*
 * Lets the robot pace, rest at the turns, greet a hero ahead of him and win the level on meeting
 * his dog. goAgain puts a rest between two walks, and onEndAnim resumes the walk when the rest's
 * animation is over. dog_ marks the reunion: once it is set he neither greets nor searches, and
 * statePostReaction keeps the dog drawn in front of him.
 */
#include "game/worlds/osmir/street/kind_robot_osmir.h"

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/worlds/osmir/street/robot_dog_osmir.h"

namespace kibbo {
namespace {

constexpr std::string_view DONT_KNOW = "dontknow";
constexpr std::string_view RELAX = "relax_a_bit";
constexpr std::string_view FOUND_DOG = "found_dog";
constexpr std::string_view GREETING = "hi_vividi";

constexpr double GO_VELOCITY = 9;
constexpr double FRICTION = 100;
constexpr double GREETING_S = 2;

// The origin of his thought, in the clip of his wondering.
constexpr double MIRRORED_THOUGHT_X = -105;
constexpr double THOUGHT_X = -216;

constexpr double DOG_RUN_UP = 100;  // px
constexpr int DOG_IN_ARMS_FRAME = 33;
constexpr double REUNION_S = 1.3;
constexpr double VICTORY_DELAY_MS = 2000;

}  // namespace

KindRobotOsmir::KindRobotOsmir(std::string_view tag) : CharacterOther(tag) {
    setClassGeneral<CharacterOther>();
    jumpWhenIamAngry = false;
    pushMe = false;
    goVelocity = GO_VELOCITY;
    ownFriction = FRICTION;
    sndGo = "step_robot_loop_j";
    for (const std::string_view label : {DONT_KNOW, RELAX, FOUND_DOG}) animParams.emplace(label, PLAY_AND_HOLD);
}

void KindRobotOsmir::setGlad() {
    glad_ = true;
    stateAnimationSubstitutes[_GO] = "go_glad";
}

void KindRobotOsmir::statePostReaction() {
    CharacterOther::statePostReaction();
    if (dog_) drawDogInFront(true);
}

void KindRobotOsmir::goAgain() {
    // The first call only sets _STAND; the second, made in that state, gets past this line and
    // starts the rest.
    if (_state != _STAND) return setState(_STAND);  // which leads back here
    stopPhysicsGo();
    if (!glad_) return wonder();
    showAnimation(RELAX);
}

void KindRobotOsmir::wonder() {
    showAnimation(DONT_KNOW);
    playMySound("robot_mind_j");
    // The thought is turned against him, so that its question mark reads the same whichever way he faces.
    if (DisplayObject* q_mc = ani_mc->get_inner_mc()->child("q_mc")) {
        // The two scales multiply: at his scaleX of 1 the thought gets -1, at -1 it gets 1, and
        // the product is -1 both times. Its x then depends on the sign, as a flip turns the
        // drawing about its origin.
        q_mc->setScaleX(-scaleX());
        q_mc->setX(q_mc->scaleX() < 0 ? MIRRORED_THOUGHT_X : THOUGHT_X);
    }
}

void KindRobotOsmir::onEndAnim() {
    if (_frame == DONT_KNOW || _frame == RELAX) {
        // The base version is called by name, since the override would begin another rest instead
        // of the walk.
        CharacterOther::goAgain();
    } else if (_frame == FOUND_DOG) {
        showAnimation(_STAND);
    }
}

void KindRobotOsmir::showAngry(CharacterHero* hero) {
    if (!hero || dog_ || _state == GREETING) return;
    const int heroSide = hero->x() > x() ? 1 : -1;
    // He greets only a hero on the side he faces; one at exactly his x counts as being on the
    // left.
    if (heroSide != curSide) return;
    stopPhysicsGo();
    setState(GREETING);
    playMySound("robot_vividi_j");
    funcLater(
        [this, heroSide] {
            curSide = -heroSide;
            goToSide();
        },
        GREETING_S);
}

void KindRobotOsmir::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    if (!dog_ && other->id == id) {
        if (auto* dog = dynamic_cast<RobotDogOsmir*>(other)) findDog(*dog);
    }
    CharacterOther::onContactMe(other, contact, isAdd);
}

void KindRobotOsmir::findDog(CharacterOther& dog) {
    dog_ = &dog;
    stopGoingRange();
    dog.stopGoingRange();

    const double side = dog.x() > x() ? 1 : -1;
    setScaleX(side);
    dog.setScaleX(-side);
    // With the dog on his right, side is 1: he gets scaleX 1, the dog -1, and it is set 100 px
    // further right to run up from there.
    dog.setPos(dog.position() + Point{side * DOG_RUN_UP, 0});

    showAnimation(FOUND_DOG);
    dog.showAnimation("glad");
    playMySound("robot_dog_j");
    drawDogInFront(false);
    addRemFrameScript(ani_mc->get_inner_mc(), DOG_IN_ARMS_FRAME, true, [this] { drawDogInFront(true); });
    funcLater([this] { getWZ()->onCompleteLevel(true, VICTORY_DELAY_MS); }, REUNION_S);
}

void KindRobotOsmir::drawDogInFront(bool inFront) {
    // The two are swapped only when their order is wrong, so repeated calls do no harm. Both must
    // be children of the same parent.
    if ((parent()->childIndex(dog_) > parent()->childIndex(this)) != inFront) parent()->swapChildren(dog_, this);
}

}  // namespace kibbo
