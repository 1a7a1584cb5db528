#pragma once

#include <string>
#include <vector>

#include "game/mechanisms/lifts/physics_moved_by.h"

namespace kibbo {

class CharacterOther;

/// A tank that a hand wheel drives sideways along a line. It fills near its source and pours out when it is switched
/// off. The tag says what for: "tank_fruit" feeds a creature, "j1_tank" is tipped by a click and fills again by
/// itself, and any other drowns the non-player characters below it.
///
/// Its clip has the frames "full", "empty", "off_full" and "off_empty", and on all of them `gear_mc` and perhaps
/// `tip_click_mc`. The line's clip holds the points `p1`, `p2` ... from left to right.
class MovingTank : public PhysicsMovedBy {
public:
    /// Dispatched on the world when a full tank pours out. The text is the tank's x.
    static constexpr EventType<TextEvent> EVENT_FULL_OFF{"full_tank_off"};

    explicit MovingTank(std::string_view tag);

    void createMyObject() override;
    void mouseDown() override;
    /// `dy` moves it sideways, since that is what a wheel sends.
    void moveByControl(double dx, double dy) override;
    /// Every signal toggles it, whatever it says.
    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;

    bool isFull() const { return full_; }

    std::string src;   ///< attribute: the tag of the source with its id
    std::string line;  ///< attribute: the tag of the line with its id
    std::string sndOut = "water_splash1";

protected:
    void setEventListeners(bool on) override;
    void onEF() override;

private:
    void readLine(PhysicsMovie& rail);
    double lineY(double atX) const;
    void setFull(bool full);
    void showClickable();
    void showClickHint(bool on);
    void dropLeaves();
    void feed();
    void pourOut();
    void drown(CharacterOther& victim);
    void stopSteps();

    PhysicsMovie* source_ = nullptr;
    std::vector<Point> points_;  // of the line, in the level's coordinates
    double minX = 90;
    double maxX = 540;
    double showDy = 0;  // pixels by which it hangs lower
    double DX = 30;     // its reach, for filling and for drowning

    bool full_ = false;
    bool isOff = false;
    bool self_switch = false;  // a click tips it, and it then fills by itself
    bool clickHintDone_ = false;
    bool wasMoved_ = false;

    CharacterOther* creature_ = nullptr;
    int feedings_ = 0;
    Ref<MovieClip> leaves_;

    std::vector<CharacterOther*> drownable_;
    SoundHandle steps_;
    Timer stepTimer_{0, [this] { stopSteps(); }, Timer::ONCE};
};

}  // namespace kibbo
