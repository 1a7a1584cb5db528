/*
 * Opens a panel from an armed console and sends its buttons to a moved device. createMyObject()
 * builds the hidden panel in the console's parent and attaches its listeners; turnOn() reports
 * contact to the partners, and mouseDown() shows or hides the panel while armed. A pressed arrow
 * calls moveByControl() with moveK on one axis, and leaving or releasing the button sends a zero
 * move.
 */
#include "game/mechanisms/switches/pult.h"

#include "game/app/game.h"
#include "game/mechanisms/lifts/physics_moved_by.h"

namespace kibbo {
namespace {

constexpr Point USUAL_PANEL_PLACE{272, 318};
constexpr double PHONE_PANEL_SCALE = 1.5;

}  // namespace

Pult::Pult(std::string_view tag) : PhysicsSwitcher(tag) {
    sound.clear();
    tryJump = false;
    objInfoParams.add("bx", bx);
    objInfoParams.add("by", by);
    objInfoParams.add("maxDY", maxDY);
    objInfoParams.add("moveK", moveK);
}

void Pult::setEventListeners(bool on) {
    PhysicsSwitcher::setEventListeners(on);
    // Attaching is left to createMyObject(), since control_mc does not exist before it.
    if (!on && control_mc) listenToPanel(false);
}

void Pult::createMyObject() {
    PhysicsSwitcher::createMyObject();
    control_mc = addChildExt(parent(), makeClip(pultClassS), bx != 0 ? bx : USUAL_PANEL_PLACE.x,
                             by != 0 ? by : USUAL_PANEL_PLACE.y, Game::isWebLayout ? 1 : PHONE_PANEL_SCALE);
    getMyMcsPropertiesFrom(control_mc->clip("in_mc"), {{"left_btn", left_btn},
                                                       {"right_btn", right_btn},
                                                       {"up_btn", up_btn},
                                                       {"down_btn", down_btn},
                                                       {"on_off_btn", on_off_btn}});
    if (on_off_btn) on_off_btn->visible = onOffVis;
    control_mc->visible = false;
    listenToPanel(true);
}

void Pult::listenToPanel(bool on) {
    addRemEvList(
        control_mc->child("close_btn"), CLICK, [this] { showPanel(false); }, on);
    for (DisplayObject* button : {left_btn, right_btn, up_btn, down_btn, on_off_btn}) {
        addRemEvList(button, MOUSE_DOWN, &Pult::onButtonDown, on);
        // A pointer that slides off a button gives no MOUSE_UP there, so leaving it has to stop
        // the move as well.
        addRemEvList(
            button, MOUSE_OUT, [this] { moveByControl({}); }, on);
        addRemEvList(
            button, MOUSE_UP, [this] { moveByControl({}); }, on);
    }
}

void Pult::turnOn(bool armed) {
    // On the phone layout one arming gets through, and repeats are dropped until a poll finds
    // nobody; on the web the flag stays true, so each armed poll goes on to the partners.
    if (armed && !waitsForContact_) return;
    PhysicsSwitcher::turnOn(armed);
    waitsForContact_ = !armed || Game::isWebLayout;
    if (armed) sayContact(true);
}

void Pult::mouseDown() {
    if (iAmOn) showPanel(!control_mc->visible);
}

void Pult::showPanel(bool on) {
    control_mc->visible = on;
    playSoundHere("console_hide_j");
}

void Pult::onButtonDown(MouseEvent& event) {
    const EventDispatcher* button = event.currentTarget;
    if (button == left_btn) moveByControl({-moveK, 0});
    if (button == right_btn) moveByControl({moveK, 0});
    if (button == up_btn) moveByControl({0, -moveK});
    if (button == down_btn) moveByControl({0, moveK});
    if (button == on_off_btn && device()) device()->on_off();
}

void Pult::moveByControl(Point move) {
    if (!device()) return;
    device()->moveByControl(move.x, move.y);
    moveLoop_ = Game::iAm->playStopLoop(move != Point{}, moveLoop_, "mechanism1_loop", x());
}

// The first matching partner in myDevices wins; null means none, and the callers then do nothing.
PhysicsMovedBy* Pult::device() const {
    for (PhysicsMovie* partner : myDevices) {
        if (auto* moved = dynamic_cast<PhysicsMovedBy*>(partner)) return moved;
    }
    return nullptr;
}

}  // namespace kibbo
