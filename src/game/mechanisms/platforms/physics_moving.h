#pragma once

#include <optional>
#include <string>

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// A platform that is driven to and fro between its start and (`dx`, `dy`) further. While a switch with its id is on
/// it is left to gravity.
class PhysicsMoving : public PhysicsMovie {
public:
    explicit PhysicsMoving(std::string_view tag);

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;
    void contactMySwitch(bool on, PhysicsSwitcher* /*switcher*/) override { hold(on); }

    /// Lays its route from where it is now. The leg that is under way keeps its destination.
    void setStartEnd();

    double dx = 0;  ///< attributes: pixels from the start to the end
    double dy = 0;
    double speed = 1;                ///< attribute: metres a second
    bool rotate = false;             ///< attribute: it is mirrored at each turn
    std::string sndChangeDir = "0";  ///< attribute: the sound of a turn and of a hard landing
    std::string sndMoving = "0";     ///< attribute: the loop while it is driven

    bool isSwitchedOn = false;  ///< it is not driven
    double myBigDensity = 50;   ///< takes the place of `myDensity`

protected:
    void setEventListeners(bool on) override;
    virtual void onEF();
    virtual void afterChangeDir() {}

    void hold(bool held);

private:
    void headFor(bool end);
    void turnRound();

    Point start_;
    Point end_;
    Point destination_;
    Point heading_;  // each of x and y is -1, 0 or 1
    bool towardsEnd_ = true;
    SoundHandle loop_;
    std::optional<double> lastLandingMs_;
};

}  // namespace kibbo
