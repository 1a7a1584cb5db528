/*
 * Takes a character through one scripted sequence. `onEF` waits until the fruit falls fast enough,
 * `jumpOff` plays its label, the end of that label starts the walk, and the return to `_STAND` on
 * arrival makes `statePostReaction` call `eat`. Without a fruit the sequence never starts.
 */
#include "game/characters/char_to_fruit.h"

#include "game/app/game.h"
#include "game/hints/tip.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr double FALLING_FAST = 10;             // metres a second downwards
constexpr Point JUMP_OFF_LANDING{73, 168};      // where the label leaves him, facing right
constexpr double STANDS_BESIDE_THE_FRUIT = 70;  // pixels

}  // namespace

CharToFruit::CharToFruit(std::string_view tag) : CharacterOther(tag) {
    setClassGeneral<CharacterOther>();
    animParams.emplace(_JUMP_OFF, PLAY_AND_HOLD);
}

void CharToFruit::createMyObject() {
    CharacterOther::createMyObject();
    myFruit = physWorld->getPairById(this, "fruit");
    myDeathTip = physWorld->getPairById<Tip>(this, "tip");
}

void CharToFruit::onEF() {
    CharacterOther::onEF();
    if (!started_ && myFruit && myFruit->velocity().y > FALLING_FAST) jumpOff();
}

void CharToFruit::jumpOff() {
    started_ = true;
    showAnimation(_JUMP_OFF);
    playMySound("papuas_fall delay=1.0");
    setScaleX(myFruit->x() > x() ? 1 : -1);
}

void CharToFruit::onEndAnim() {
    CharacterOther::onEndAnim();
    if (ani_mc->anim() == _JUMP_OFF && myFruit) walkToFruit();
}

void CharToFruit::walkToFruit() {
    const double side = scaleX();
    // Moves the character itself to where the label has left the figure, mirrored by the side he
    // faces: facing left at x 400 he goes on from 327.
    setPos(position() + Point{JUMP_OFF_LANDING.x * side, JUMP_OFF_LANDING.y});
    go(Point{myFruit->x() + STANDS_BESIDE_THE_FRUIT, myFruit->y()});
    steps_ = Game::iAm->playStopLoop(true, steps_, "papuas_step_loop", x());
}

void CharToFruit::statePostReaction() {
    // Whatever ends his walk ends his steps: his arrival, or a dog that gets him on the way.
    if (_state != _GO) steps_ = Game::iAm->playStopLoop(false, steps_, "papuas_step_loop");
    // `started_` keeps a `_STAND` from before the jump from counting as the arrival.
    if (_state == _STAND && started_ && myFruit) eat();
}

void CharToFruit::eat() {
    myFruit->removeOnlyPhysics();
    myFruit->visible = false;
    // Cleared before `_EAT` is set, so that neither the nested `statePostReaction` nor a later
    // `_STAND` eats again.
    myFruit = nullptr;
    aBody->setAngularVelocity(0);
    aBody->putToSleep();
    setScaleX(-1);
    setState(_EAT);
    playMySound("papuas_lick delay=0.1");
    playMySound("papuas_eat delay=0.9");
    playMySound("papuas_lick delay=2.4");
    if (myDeathTip) myDeathTip->show(true);
}

}  // namespace kibbo
