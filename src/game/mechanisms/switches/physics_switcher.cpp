/*
 * Polls a list of pressers and turns their touch into two separate states: armed (iAmOn) and on
 * (switcherOn). By default each frame reaches checkEF(), which, when the period has passed, hands
 * its finding to turnOn(). That marks the switch as pressable and, with autoOn, calls
 * changeSwitcherState(); otherwise mouseDown() does so while armed. A change sets the frame,
 * dispatches EVENT_SWITCH, plays the sound and then tells the partners found by scanMyDevices().
 */
#include "game/mechanisms/switches/physics_switcher.h"

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/frame/my_func.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr double SHORTEST_POLL_MS = 500;
constexpr int POLL_SPREAD_MS = 100;
constexpr double SOUND_GAP_MS = 500;
constexpr double GLOW_BLUR = 10;
constexpr double GLOW_STRENGTH = 2;

}  // namespace

double randomPollPeriodMs() {
    return SHORTEST_POLL_MS + MyFunc::random(POLL_SPREAD_MS);
}

PhysicsSwitcher::PhysicsSwitcher(std::string_view tag) : PhysicsMovie(tag) {
    setClassGeneral<PhysicsSwitcher>();
    // Inherited attributes past the transform ones go first, so that this class's own begin at the
    // index kept in startIndexForPanel.
    objInfoParams.truncate(TRANSFORM_ATTRIBUTES);
    startIndexForPanel = TRANSFORM_ATTRIBUTES;
    objInfoParams.add("id", id);
    objInfoParams.add("onlyOn", onlyOn);
    objInfoParams.add("autoOn", autoOn);
    objInfoParams.add("neverOff", neverOff);
    objInfoParams.add("sound", sound);
    objInfoParams.add("opensWith", opensWith);
    objInfoParams.add("bullet_s", bullet_s);
    setMouseEnbl(true);
}

void PhysicsSwitcher::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    // Arming is dropped on both attaching and detaching; switcherOn keeps its value.
    iAmOn = false;
    showPressable(false);
    addRemFrameTick(&PhysicsSwitcher::onEnterFrameContact, on);
    physWorld->addElementEvent(this, EVENT_SWITCH, on);
    addRemEvList(
        this, MOUSE_DOWN, [this] { scaleOnClick(iAmOn); }, on);
    addRemEvList(
        stage(), MOUSE_UP, [this] { scaleOnClick(false); }, on);
}

void PhysicsSwitcher::createMyObject() {
    PhysicsMovie::createMyObject();
    scanMyDevices();
    if (!sound_manual.empty()) sound = sound_manual;
    pollPeriodMs_ = bullet_s != 0 ? bullet_s * 1000 : randomPollPeriodMs();
}

void PhysicsSwitcher::scanMyDevices() {
    myDevices = physWorld->getPairsById(this);
}

void PhysicsSwitcher::checkEF() {
    // lastPollMs_ is empty at first, so the first poll runs at once.
    if (isLocked() || (lastPollMs_ && now() - *lastPollMs_ < pollPeriodMs_)) return;
    lastPollMs_ = now();

    curContacts.clear();
    bool armed = false;
    for (PhysicsMovie* presser : checkSwitchWith) {
        if (!counts(presser)) continue;
        armed = true;
        // One presser is enough to arm, so curContacts stays empty unless checkAllContacts asks
        // for the full list.
        if (!checkAllContacts) break;
        curContacts.push_back(presser);
    }
    turnOn(armed);
}

bool PhysicsSwitcher::counts(PhysicsMovie* presser) {
    const bool hasItem = isNone(opensWith) || physWorld->inventory.contains(opensWith);
    return contact(presser) && (!checkOpenAbility || presser->canOpenSwitchs()) && hasItem;
}

bool PhysicsSwitcher::contact(PhysicsMovie* presser) {
    // Here the switch's origin must lie strictly inside the presser's bounds; touching the edge
    // does not count.
    if (contactCenter) {
        const Rect area = presser->switcher_contact_mc->getBounds(parent());
        return x() > area.left() && x() < area.right() && y() > area.top() && y() < area.bottom();
    }
    const DisplayObject* hit_mc = myMC->child("hit_mc");
    return presser->switcher_contact_mc->hitTestObject(hit_mc ? hit_mc : this);
}

void PhysicsSwitcher::turnOn(bool armed) {
    // Losing the last presser is ignored by a locked switch and by an armed one with neverOff.
    if (!armed && (isLocked() || (neverOff && iAmOn))) return;
    iAmOn = armed;
    showPressable(armed && !isLocked());
    // changeSwitcherState() toggles, so it may run only when the state differs from the arming;
    // otherwise each poll would flip it.
    if (autoOn && switcherOn != armed) changeSwitcherState();
}

void PhysicsSwitcher::showPressable(bool on) {
    if (!Game::isWebLayout) {
        if (on && clickTipPos) showTipClick(*clickTipPos);
        if (!on) hideTipClick();
    } else if (!on) {
        filters.clear();
    } else if (filters.empty() && !hiddenInReality) {
        filters = {Filter::glow(0xFFFFFF, 1, GLOW_BLUR, GLOW_STRENGTH * filterStrength)};
    }

    // A switch that will not hear the pointer leave must not stay marked as hovered: heroes would ignore the pointer.
    const bool followsPointer = on && !autoOn && mouseEnabled;
    addRemOverOutSetter(this, followsPointer);
    if (followsPointer) return setButtonMode(true);
    Base::setButtonMode(on);
    if (physWorld->objectUnderMouse == this) physWorld->objectUnderMouse = nullptr;
}

void PhysicsSwitcher::mouseDown() {
    if (!iAmOn) {
        nothingMouseDown();
    } else if (!autoOn) {
        changeSwitcherState();
    }
}

void PhysicsSwitcher::changeSwitcherState() {
    if (isLocked()) return;
    switcherOn = !switcherOn;

    // With repeatOn and a body the clip passes through "off" and ends on "on", even when
    // switcherOn has just become false.
    const bool replays = repeatOn && aBody;
    if (replays) myMC->gotoAndStop("off");
    myMC->gotoAndStop(replays || switcherOn ? "on" : "off");

    dispatchEvent(EVENT_SWITCH);
    playSwitchSound();
    // With onlyOn the state here is on, since a locked switch returned above; no further press is
    // needed.
    if (onlyOn) {
        showPressable(false);
        setMouseEnbl(false);
    }
    sayContact(switcherOn);
}

void PhysicsSwitcher::playSwitchSound() {
    if (isNone(sound) || now() - lastSoundMs_ <= SOUND_GAP_MS) return;
    lastSoundMs_ = now();
    playSoundHere(sound == "1" ? "lever_sound" : sound);
}

void PhysicsSwitcher::sayContact(bool on) {
    // A copy, since a partner may have the switch scan its partners again.
    for (PhysicsMovie* device : std::vector(myDevices)) device->contactMySwitch(on, this);
}

}  // namespace kibbo
