#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// Metres a second upwards that make up for what gravity adds to a body's fall in one frame.
inline constexpr double HOVER_SPEED = 0.312;

/// A device that a console or a hand wheel moves frame by frame. While it is switched on it carries one element that
/// touches it, as a magnet does.
class PhysicsMovedBy : public PhysicsMovie {
public:
    explicit PhysicsMovedBy(std::string_view tag);

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

    /// Starts or stops the `sndMove` loop.
    virtual void playStopLoopSound(bool on);
    /// Pixels a frame, kept until the next call. It is also called before there is a body.
    virtual void moveByControl(double dx, double dy);
    double MoveX() const { return _MoveX; }
    /// Switches the grip. The clip's child `in_mc` shows "on" or "off".
    virtual void on_off();

    std::vector<std::string_view> partner;  ///< the tags that it may carry; holds constants only
    PhysicsMovie* partnerObj = nullptr;     ///< the last of those that it touched
    bool partnerContact = false;            ///< that one is carried now
    bool moveImmidiately = false;           ///< its load is shifted with it in every direction, not only upwards
    std::string sndOn;                      ///< the loop of the grip
    std::string sndMove = "0";              ///< attribute: the loop of the move; "1" is a chain's, "0" none

protected:
    void setEventListeners(bool on) override;

    /// Runs in every frame, before the physics steps.
    virtual void onEF();

    double _MoveX = 0;
    double _MoveY = 0;
    bool isOn = false;

private:
    void carryPartner(Point speed);
    void checkPartner();

    bool partnerPhysContact = false;
    CallId partnerCheck_;
    SoundHandle moveLoop_;
    SoundHandle onLoop_;
};

}  // namespace kibbo
