/*
 * Gives level elements their common behaviour outside the physics body: the clip, the attributes
 * that are read and written, listeners, pointer handling, tips and timers. The constructor
 * registers the attributes and makes the clip; setEventListeners then connects the element to the
 * app and the world, and setObjectInfo fills the attributes from a record. Many methods act in one
 * layout only, with hovering for the web and enlarged clips or hit zones for phones.
 */
#include "game/level/physics_movie.h"

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/frame/my_func.h"
#include "game/hints/tip.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {

// The world must already exist, as its pointer is taken here and is const. The five transform
// attributes are registered first, matching TRANSFORM_ATTRIBUTES.
PhysicsMovie::PhysicsMovie(std::string_view tag) : classS(tag), physWorld(PhysicsWorld::iAm) {
    const auto addProperty = [this](std::string_view attribute, auto get, auto set) {
        objInfoParams.add(
            attribute, [this, get] { return (this->*get)(); }, [this, set](double value) { (this->*set)(value); });
    };
    addProperty("x", &DisplayObject::x, &DisplayObject::setX);
    addProperty("y", &DisplayObject::y, &DisplayObject::setY);
    addProperty("scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX);
    addProperty("scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY);
    addProperty("rotation", &DisplayObject::rotation, &DisplayObject::setRotation);
    objInfoParams.add("myDensity", myDensity);
    objInfoParams.add("id", id);
    objInfoParams.add("tryJump", tryJump);

    if (!tag.empty()) {
        myMC = addChild(makeClip(physWorld->findNameClass(tag)));
        startFrame_ = myMC->currentFrame();
        myMC->stop();
        switcher_contact_mc = myMC;
    }
    setMouseEnbl(false);
}

WorkZone* PhysicsMovie::getWZ() const {
    return dynamic_cast<WorkZone*>(physWorld);
}

void PhysicsMovie::initMe() {
    physWorld->join(this);
}

void PhysicsMovie::setEventListeners(bool on) {
    Base::setEventListeners(on);
    if (on) {
        // The reset comes before the attributes are read, so a density given in the level's record
        // still takes effect.
        myDensity = 0;
        uniqueId_ = physWorld->movieIds++;
        DisplayObject* hit_mc = Game::isWebLayout ? nullptr : myMC->child("hit_mc");
        if (hit_mc) {
            // The hit clip defines the touch area on a phone without being seen.
            hit_mc->visible = false;
            myMC->hitArea = hit_mc;
        }
    } else {
        removalTimer_.stop();
    }
    addRemEvList(myMC, MOUSE_DOWN, &PhysicsMovie::onMDown, on);
    physWorld->addElementEvent(this, REMOVED_PHYSICS, on);
    addRemEvList(
        Game::iAm, Game::EVENT_ACTIVE_APP, [this] { onActiveApp(true); }, on);
    addRemEvList(
        Game::iAm, Game::EVENT_INACTIVE_APP, [this] { onActiveApp(false); }, on);
}

// The record is copied, so a later call with null can apply it again. If none was ever given, the
// attributes stay as they are.
void PhysicsMovie::setObjectInfo(const ElementRecord* record) {
    if (record) record_ = *record;
    if (record_) objInfoParams.read(*record_);
}

std::optional<ElementRecord> PhysicsMovie::getObjectInfo() {
    // An element that water has let through is left out of the level text.
    if (sinking_) return std::nullopt;
    ElementRecord record{classS, {}};
    for (const std::string_view attribute : objInfoParams.names()) record.set(attribute, valueProp(attribute));
    return record;
}

void PhysicsMovie::lateInit() {
    if (!isContactSwitches) return;
    for (PhysicsSwitcher* switcher : physWorld->getClassG<PhysicsSwitcher>()) switcher->addCheckWith(this);
}

// While a level is being edited a press does not trigger the element's action in play.
void PhysicsMovie::onMDown() {
    if (!physWorld->isEditLevel) mouseDown();
}

void PhysicsMovie::mouseDown() {
    physWorld->onMouseDownLevel();
}

void PhysicsMovie::hideInReality(bool show) {
    myMC->setAlpha(show ? 1 : 0);
    hiddenInReality = !show;
}

void PhysicsMovie::setMouseEnbl(bool on) {
    mouseEnabled = mouseChildren = on;
    if (myMC) myMC->mouseEnabled = myMC->mouseChildren = on;
}

void PhysicsMovie::setButtonMode(bool on) {
    Base::setButtonMode(on);
    // What becomes clickable under a resting pointer counts as hovered.
    if (on && Game::isWebLayout && checkButtonModeChanges && stage() && hitTestPoint(stage()->pointer(), true))
        physWorld->objectUnderMouse = this;
}

void PhysicsMovie::addRemOverOutSetter(EventDispatcher* dispatcher, bool on) {
    addRemEvList(dispatcher, MOUSE_OVER, &PhysicsMovie::onMOverOutSet, on);
    addRemEvList(dispatcher, MOUSE_OUT, &PhysicsMovie::onMOverOutSet, on);
}

void PhysicsMovie::onMOverOutSet(MouseEvent& event) {
    if (Game::isWebLayout) physWorld->objectUnderMouse = event.as(MOUSE_OVER) ? this : nullptr;
}

void PhysicsMovie::showTipClick(Point at) {
    if (!tipClick_mc) tipClick_mc = addChildExt(this, makeClip("mc_tip_click"), at.x, at.y);
}

void PhysicsMovie::hideTipClick() {
    removeChild(std::exchange(tipClick_mc, nullptr));
}

// The scale before the press is remembered once, so repeated calls with `on` do not compound: a
// clip at 0.8 goes to 1.2 and stays there. Releasing restores 0.8 and forgets it; a release
// without a press changes nothing.
void PhysicsMovie::scaleOnClick(bool on, double factor) {
    if (Game::isWebLayout || !isScaleOnClick) return;
    if (on && !nominalScale_) nominalScale_ = Point{myMC->scaleX(), myMC->scaleY()};
    if (!nominalScale_) return;
    const Point scale = *nominalScale_ * (on ? factor : 1);
    myMC->setScaleX(scale.x);
    myMC->setScaleY(scale.y);
    if (!on) nominalScale_.reset();
}

// Unlike scaleOnClick this multiplies the current scale, so two calls with a factor of 2 enlarge
// the zone four times.
void PhysicsMovie::increaseHitzone(double kx, double ky, DisplayObject* hitClip) {
    if (!hitClip) hitClip = myMC->child("hit_mc");
    if (Game::isWebLayout || !hitClip) return;
    hitClip->setScaleX(hitClip->scaleX() * kx);
    hitClip->setScaleY(hitClip->scaleY() * ky);
}

void PhysicsMovie::appearPairTips() {
    for (PhysicsMovie* partner : physWorld->getPairsById(this)) {
        // The family test is stricter than the cast: a class derived from Tip with a family of its
        // own is passed over.
        if (auto* tip = dynamic_cast<Tip*>(partner); tip && tip->isFamily<Tip>()) tip->show(true, false);
    }
}

void PhysicsMovie::playSoundHere(std::string_view request) {
    Game::iAm->playSound(request, x());
}

void PhysicsMovie::setRepeatingTimer(Timer& timer, bool on) {
    if (on) {
        repeatingTimers.emplace_back(&timer);
    } else {
        MyFunc::removeArrElement(repeatingTimers, &timer);
    }
}

void PhysicsMovie::onActiveApp(bool active) {
    for (Timer* timer : repeatingTimers) {
        // The list holds watches, so a timer that no longer exists reads as null and is skipped.
        if (timer) timer->setRunning(active);
    }
}

// Undoes what play may have changed: a transparent clip becomes visible again and returns to the
// frame it had when it was made. An element that is not written to the level is hidden.
void PhysicsMovie::makeEditable() {
    myMC->setAlpha(1);
    myMC->gotoAndStop(startFrame_);
    // The base version is called directly, so the hover check in this class's override does not
    // run.
    Base::setButtonMode(true);
    mouseEnabled = doubleClickEnabled = true;
    // With the children switched off, presses arrive at the element itself and not at a clip
    // inside it.
    mouseChildren = false;
    if (!addMeInXml()) visible = false;
    if (myMC->hitArea) myMC->hitArea->visible = true;
    physWorld->watchForEditor(this);
}

}  // namespace kibbo
