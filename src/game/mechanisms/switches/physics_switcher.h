#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/level/physics_movie.h"

namespace kibbo {

/// A lever, a button or an invisible trigger. It is *armed* while one of its pressers touches it, and an armed switch
/// is *switched* by a press of the pointer or, when it is automatic, by itself. Its partners hear of every change.
///
/// Its clip has the frames "off" (the first) and "on", and may have a child `hit_mc`: the area to be touched.
/// Subclasses are of this family unless they say otherwise.
class PhysicsSwitcher : public PhysicsMovie {
public:
    /// Dispatched on the switch at each change of state, and relayed to the level's scripts.
    static constexpr EventType<> EVENT_SWITCH{"switch_event"};

    explicit PhysicsSwitcher(std::string_view tag);

    void createMyObject() override;
    void mouseDown() override;

    /// Lets the element arm this switch.
    virtual void addCheckWith(PhysicsMovie* element) { checkSwitchWith.push_back(element); }
    /// The toggle, for scripts and other elements.
    void changeSwitcherState_() { changeSwitcherState(); }
    /// Whether it is armed, which is not its on/off state.
    bool isSwitcherOn() const { return iAmOn; }
    /// Takes the partners anew, those that were made during play included.
    void scanMyDevices();

    bool onlyOn = false;          ///< attribute: once on, it stays on
    bool autoOn = false;          ///< attribute: the state follows the arming
    bool neverOff = false;        ///< attribute: once armed, it stays armed
    std::string sound = "1";      ///< attribute: "1" is the lever's sound; "0" or empty is none
    std::string opensWith = "0";  ///< attribute: the item without which it cannot be armed
    double bullet_s = 0;          ///< attribute: seconds between polls; 0 is about half a second

    bool repeatOn = false;          ///< every change replays the frame "on"
    std::string sound_manual;       ///< overrules `sound`
    bool contactCenter = false;     ///< a presser has to cover the switch's origin
    bool checkOpenAbility = true;   ///< a presser counts only while it `canOpenSwitchs`
    bool checkAllContacts = false;  ///< each poll lists all who touch it in `curContacts`
    double filterStrength = 1;      ///< scales the glow
    std::optional<Point> clickTipPos;

    std::vector<PhysicsMovie*> checkSwitchWith;  ///< the pressers
    std::vector<PhysicsMovie*> curContacts;
    std::vector<PhysicsMovie*> myDevices;  ///< the partners

protected:
    void setEventListeners(bool on) override;

    /// Runs in every frame.
    virtual void onEnterFrameContact() { checkEF(); }
    /// Polls the pressers, when it is time to.
    virtual void checkEF();
    virtual bool contact(PhysicsMovie* presser);
    virtual void turnOn(bool armed);
    virtual void changeSwitcherState();
    virtual void sayContact(bool on);
    /// Passes a press on to the level, so that the heroes answer it.
    void nothingMouseDown() { PhysicsMovie::mouseDown(); }

    bool switcherOn = false;  ///< the on/off state
    bool iAmOn = false;       ///< armed

private:
    bool isLocked() const { return onlyOn && switcherOn; }
    bool counts(PhysicsMovie* presser);
    void showPressable(bool on);
    void playSwitchSound();

    std::optional<double> lastPollMs_;
    double pollPeriodMs_ = 0;
    double lastSoundMs_ = 0;
};

/// A poll period of about half a second. Each control draws its own, so that they do not all look in one frame.
double randomPollPeriodMs();

}  // namespace kibbo
