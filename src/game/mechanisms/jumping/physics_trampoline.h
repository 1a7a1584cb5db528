#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// Something springy. Whatever comes down on it leaves at the same speed, however heavy; heroes walk through it.
/// The child `in_mc` of its clip has the labels "on", "off" and "press".
class PhysicsTrampoline : public PhysicsMovie {
public:
    /// Dispatched on the world when a click has switched it on; the text is its id.
    static constexpr EventType<TextEvent> EVENT_ON{"tramp_on"};

    /// The setting of umbrellas and their like: in the first part the player opens and shuts them.
    static void clickableInFirstPart(PhysicsTrampoline& trampoline);

    explicit PhysicsTrampoline(std::string_view tag);

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;
    void mouseDown() override;

    double sideX = 0;           ///< the way that the last bounce went: 1 or -1
    double kPower = 1;          ///< multiplies the upward speed
    bool onOff = false;         ///< a click switches it
    bool isOn = true;           ///< setting it does not change the picture
    std::string jumpSnd = "1";  ///< "1" is the usual sound

protected:
    void setEventListeners(bool on) override;

    Ref<MovieClip> in_mc;

private:
    void bounce(PhysicsMovie& jumper);
    void playBounce();

    double lastSoundMs_ = 0;
};

}  // namespace kibbo
