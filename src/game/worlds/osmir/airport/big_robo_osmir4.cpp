/*
 * Plays the meeting of two robots: the switch sends the kind robot to a fixed spot, a timer then
 * hides him and starts the joining animation, and its end has the generator build the button. The
 * order is contactMySwitch, join, finishJoining, buildButton, with joining_ barring a second
 * start. Sounds hang on frames of the clip now shown, so armScripts(false) must run before the
 * animation is changed and armScripts(true) after it.
 */
#include "game/worlds/osmir/airport/big_robo_osmir4.h"

#include <utility>

#include "game/app/game.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/generators/generator.h"
#include "game/mechanisms/switches/physics_switcher.h"
#include "game/worlds/osmir/street/kind_robot_osmir.h"

namespace kibbo {
namespace {

constexpr double MEETING_X = 373;
constexpr double MEETING_S = 2;
constexpr double SECOND_WAG_S = 1.5;
constexpr int BLINK_FRAME = 87;

template <class T>
T* firstOf(const PhysicsWorld& world) {
    const std::vector<T*> all = world.getInherited<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace

BigRoboOsmir4::BigRoboOsmir4(std::string_view tag) : CharacterOther(tag) {
    setClassGeneral<CharacterOther>();
    staticChar = true;
    setState(_STAND);
}

void BigRoboOsmir4::setEventListeners(bool on) {
    CharacterOther::setEventListeners(on);
    armScripts(on);
}

void BigRoboOsmir4::createMyObject() {
    CharacterOther::createMyObject();
    // Either may be null when the level has none; contactMySwitch and buildButton test for that.
    kindRobot_ = firstOf<KindRobotOsmir>(*physWorld);
    generator_ = firstOf<Generator>(*physWorld);
    auto* trigger = physWorld->getPairById<PhysicsSwitcher>(this, "aSwitch");
    if (trigger && kindRobot_) trigger->checkSwitchWith = {kindRobot_};
}

void BigRoboOsmir4::armScripts(bool on) {
    const auto sound = [this](const char* request) { return [this, request] { playMySound(request); }; };
    if (!on) runHand(false);  // the label that would stop it will not come

    MovieClip* shown = ani_mc->get_inner_mc();
    // One list serves the standing and the joining animation alike, since a label that the shown
    // clip lacks is skipped.
    for (const char* label : {"fingers1", "fingers2"}) armAfterLabel(shown, label, on, sound("robot_Hi_finger_j"));
    for (const char* label : {"move1", "move2", "move3"}) armAfterLabel(shown, label, on, sound("robot_Hi_hand_j"));
    armAfterLabel(shown, "move_long", on, [this] { runHand(true); });
    armAfterLabel(shown, "end", on, [this] { finishJoining(); });

    const MovieClip* head = shown->clip("head");
    if (!head) return;
    for (const char* label : {"m1", "m2", "m3"}) armAfterLabel(head->clip("eye"), label, on, sound("robot_Hi_eye_j"));
    addRemFrameScript(head->clip("eyelid"), BLINK_FRAME, on, sound("robot_Hi_eye_close_j"));
}

void BigRoboOsmir4::armAfterLabel(MovieClip* clip, std::string_view label, bool on, std::function<void()> script) {
    const std::optional<int> frame = clip ? clip->labelFrame(label) : std::nullopt;
    // A label on frame 40 puts its script on frame 41.
    if (frame) addRemFrameScript(clip, *frame + 1, on, std::move(script));
}

void BigRoboOsmir4::runHand(bool on) {
    handLoop_ = Game::iAm->playStopLoop(on, handLoop_, "robot_Hi_hand_loop_j", x());
}

void BigRoboOsmir4::contactMySwitch(bool, PhysicsSwitcher*) {
    // The null test comes first, so joining_ stays false without a kind robot; with one, the first
    // contact sets it and later ones return.
    if (!kindRobot_ || std::exchange(joining_, true)) return;
    kindRobot_->go(Point{MEETING_X, kindRobot_->y()});
    removeOnlyPhysics();
    // The joining follows after a fixed 2 seconds, whether or not he has reached MEETING_X by
    // then.
    funcLater([this] { join(); }, MEETING_S);
}

void BigRoboOsmir4::join() {
    kindRobot_->stopGoingRange();
    kindRobot_->removeOnlyPhysics();
    kindRobot_->visible = false;
    armScripts(false);
    // _KILLED serves here as the joining animation, whose "end" label leads to finishJoining.
    setState(_KILLED);
    armScripts(true);
}

void BigRoboOsmir4::finishJoining() {
    ani_mc->get_inner_mc()->stop();
    runHand(false);
    playMySound("robots_talk_j");
    buildButton();
}

void BigRoboOsmir4::buildButton() {
    // The pointer is cleared before the call, so the button is built once though both
    // finishJoining and onEndAnim can get here.
    if (generator_) std::exchange(generator_, nullptr)->generateNow();
}

void BigRoboOsmir4::showAngry(CharacterHero* hero) {
    if (joining_ || killed || _frame == _ANGRY) return;
    armScripts(false);
    CharacterOther::showAngry(hero);
    playMySound("robot_Hi_hand_j");
    playMySound("robot_Hi_eye_j");
    funcLater([this] { playMySound("robot_Hi_hand_j"); }, SECOND_WAG_S);
}

void BigRoboOsmir4::onEndAnim() {
    // Tested before the base call; the tests after it read _frame anew, as he may by then be in
    // another state.
    if (_frame == _ANGRY) playMySound("robot_Hi_eye_j");
    CharacterOther::onEndAnim();
    if (_frame == _KILLED) buildButton();
    if (_frame == _STAND) armScripts(true);
}

}  // namespace kibbo
