/*
 * Turns a pointer drag into motion for the PhysicsMovedBy partners. Until activated, onFrame()
 * looks for a hero touching the wheel at intervals of checkPeriodMs_; activate() then lights it
 * and shows the hint. onPress() records the angle between pointer and wheel, and while
 * isMouseRotation holds, followPointer() turns the wheel in each frame and drive() passes the
 * scaled step on. onRelease() ends the drag with a zero move. over_ and down_ together decide
 * physWorld->mouseBusy.
 */
#include "game/mechanisms/switches/physics_wheel.h"

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/hints/tip.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/lifts/physics_moved_by.h"
#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {
namespace {

constexpr double SLOW_STEP = PhysicsWheel::maxSpeed * 0.1;  // below it the devices coast
constexpr double COASTING = 0.9;
// Negative, because a clockwise step is positive on a screen whose y points down, while up is a
// negative dy: a step of 0.1 gives a speed of -0.7 and a move of -0.595.
constexpr double SPEED_PER_RADIAN = -7;
constexpr double MOVE_PER_SPEED = 0.85;
constexpr double AUDIBLE_SPEED = 0.1;
constexpr double WEB_HINT_DEGREES = 45;  // a turn after which the hint has done its work
constexpr double PHONE_HINT_DEGREES = 1;
constexpr Point LEFT_HINT{-29, 20};
constexpr Point RIGHT_HINT{31, 20};
constexpr Filter GLOW = Filter::glow(0xFFFFFF, 1, 6, 2);

}  // namespace

PhysicsWheel::PhysicsWheel(std::string_view tag) : PhysicsMovie(tag), checkPeriodMs_(randomPollPeriodMs()) {
    myFixedRotation = true;
    objInfoParams.add("helpSide", helpSide);
    setMouseEnbl(true);
    if (DisplayObject* hit_mc = myMC->child("hit_mc")) superCacheBitmap(hit_mc);
}

void PhysicsWheel::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    if (Game::isWebLayout) {
        addRemEvList(this, MOUSE_OVER, &PhysicsWheel::onOverOut, on);
        addRemEvList(this, MOUSE_OUT, &PhysicsWheel::onOverOut, on);
    }
    addRemEvList(this, MOUSE_DOWN, &PhysicsWheel::onPress, on);
    addRemEvList(stage(), MOUSE_UP, &PhysicsWheel::onRelease, on);
    addRemFrameTick(&PhysicsWheel::onFrame, on);
}

void PhysicsWheel::createMyObject() {
    increaseHitzone(2, 2);
    PhysicsMovie::createMyObject();
    for (PhysicsMovie* partner : physWorld->getPairsById(this)) {
        if (auto* device = dynamic_cast<PhysicsMovedBy*>(partner)) devices_.push_back(device);
    }
    if (!devices_.empty()) initialRotation_ = rotation();
    removeOnlyPhysics();
}

void PhysicsWheel::mouseDown() {
    // After activation a press is kept from the level; onPress() alone handles it.
    if (!activated_) PhysicsMovie::mouseDown();
}

void PhysicsWheel::lookForHeroes() {
    if (lastCheckMs_ && now() - *lastCheckMs_ < checkPeriodMs_) return;
    lastCheckMs_ = now();
    for (const CharacterHero* hero : getWZ()->vividi) {
        if (hero->myMC->hitTestObject(myMC)) return activate();
    }
}

void PhysicsWheel::activate() {
    if (std::exchange(activated_, true)) return;
    myMC->filters = {GLOW};
    Game::iAm->zoomFilters(this);
    // Taken after zoomFilters(), so that the end of a drag restores the filters as they stand now.
    glow_ = myMC->filters;
    setButtonMode(true);
    if (auto* tip = physWorld->getPairById<Tip>(this, "tip")) tip->show(true);
    addHint();
}

void PhysicsWheel::addHint() {
    const std::string name = std::string("mc_wheelHelper") + (helpSide ? "2" : "") + (Game::isWebLayout ? "" : "_m");
    const Point at = helpSide ? RIGHT_HINT : LEFT_HINT;
    hint_ = addChildExt(this, makeClip(name), at.x, at.y);
    hint_->mouseEnabled = hint_->mouseChildren = false;
}

void PhysicsWheel::onOverOut(MouseEvent& event) {
    over_ = activated_ && event.as(MOUSE_OVER);
    physWorld->mouseBusy = over_ || down_;
    // Lighting up under the pointer marked it as hovered, and nothing else would take that back.
    if (!over_ && physWorld->objectUnderMouse == this) physWorld->objectUnderMouse = nullptr;
}

void PhysicsWheel::onPress() {
    physWorld->mouseBusy = down_ = true;
    if (!activated_) return;
    showDragged(true);
    // Forgetting the last pointer makes the first frame of the drag measure even if the pointer
    // has not moved.
    lastPointer_.reset();
    presentAngle_ = pointerAngle();
    // With the pointer at 90 degrees and the wheel at 30 this holds 60, in radians; a pointer at
    // 100 then turns the wheel to 40, so it does not jump on grabbing.
    startAngle_ = presentAngle_ - toRadians(rotation());
}

void PhysicsWheel::onRelease() {
    // The stage reports releases from anywhere, so one without a press on this wheel is dropped.
    if (!std::exchange(down_, false)) return;
    physWorld->mouseBusy = over_;
    if (!isMouseRotation) return;
    showDragged(false);
    drive(0);
}

void PhysicsWheel::showDragged(bool on) {
    isMouseRotation = on;
    // On a phone `hit_mc` is the enlarged touch area, which never shows.
    if (DisplayObject* hit_mc = myMC->child("hit_mc")) hit_mc->visible = !on && Game::isWebLayout;
    myMC->filters = on ? std::vector<Filter>{} : glow_;
    scaleOnClick(on);
}

void PhysicsWheel::onFrame() {
    if (!activated_) lookForHeroes();
    double speed = 0;
    if (isMouseRotation) {
        speed = followPointer() * SPEED_PER_RADIAN;
        drive(speed * MOVE_PER_SPEED);
    }
    loop_ = Game::iAm->playStopLoop(std::abs(speed) > AUDIBLE_SPEED, loop_, "mechanism3_loop", x());
}

double PhysicsWheel::pointerAngle() const {
    const Point offset = parent()->mouse() - position();
    return std::atan2(offset.y, offset.x);
}

/// Turns the wheel after the pointer, and gives the step that counts.
double PhysicsWheel::followPointer() {
    const Point pointer = parent()->mouse();
    if (lastPointer_ == pointer) return 0;
    lastPointer_ = pointer;

    const double angle = pointerAngle();
    // The remainder takes the short way round: from 179 to -179 degrees the raw difference is
    // -358, the step 2.
    double step = std::remainder(angle - std::exchange(presentAngle_, angle), 2 * PI);
    // A small step is replaced by 0.9 of the last one, such as 0.3 by 0.27, which affects the
    // devices alone; the wheel keeps to the pointer.
    if (std::abs(step) < SLOW_STEP) step = previousStep_ * COASTING;
    setRotation(toDegrees(presentAngle_ - startAngle_));

    const double enough = Game::isWebLayout ? WEB_HINT_DEGREES : PHONE_HINT_DEGREES;
    if (hint_ && initialRotation_ && std::abs(rotation() - *initialRotation_) > enough)
        removeChild(std::exchange(hint_, nullptr));
    return previousStep_ = std::clamp(step, -maxSpeed, maxSpeed);
}

void PhysicsWheel::drive(double dy) const {
    for (PhysicsMovedBy* device : devices_) device->moveByControl(0, dy);
}

}  // namespace kibbo
