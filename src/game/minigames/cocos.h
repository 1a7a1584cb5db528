#pragma once

#include <optional>
#include <string>

#include "game/frame/base_animation.h"
#include "game/minigames/minigame_base.h"

namespace kibbo {

/// The projectile of the minigames: a stone, an arrow or a coconut. Its clip has the label "stand" for the flight
/// and, if it can burst, "boom". The minigame adds it to its own display, and may then change the settings.
class Cocos : public BaseAnimation1f {
public:
    static constexpr std::string_view DEFAULT_BOOM_SOUND = "arrow_finish";

    /// The sounds of a hit and of a landing; empty for none. A minigame sets them for as long as it is on the stage.
    static inline PerRun<std::string> BOOM_SOUND{std::string(DEFAULT_BOOM_SOUND)};
    static inline PerRun<std::string> MAX_Y_SOUND;

    /// The angle is in radians, clockwise; the speed in pixels for each clock unit.
    Cocos(std::string_view clipClass, double launchAngle, double launchSpeed, MinigameBase& owner);

    /// Plays the sound of a hit. The suffix holds options, after a blank: " delay=0.05".
    static void sound(double x, std::string_view suffix = {});

    /// How far a projectile launched so moves in the tick with that number (from 1) that lasts k clock units: the
    /// launch speed, and a drop that grows with the count of ticks. An aim can draw the path with it.
    static Point stepOf(double angleR, double speed, int step, double k);

    /// Ends the flight in a burst, after which it is gone.
    void animBoom();

    double selfDR = randomFraction() - 0.5;  ///< degrees of spin in each tick
    bool isStatic = false;                   ///< once landed it is cached as a picture
    bool moveRotation = false;               ///< it turns along its path
    std::optional<double> maxY;              ///< the floor on which it lands
    double visAfter = 0;                     ///< seconds for which it stays hidden
    bool checkMeHit = true;                  ///< it reports to the minigame

protected:
    void setEventListeners(bool on) override;
    void onEndAnimation() override { removeMe(); }

private:
    void onEF();
    void fly();
    void land();

    MinigameBase& minigame;
    const double angleR;
    const double speed;
    const double creationTime = now();
    bool isDone = false;       // landed or bursting
    int step = 0;              // ticks of flight
    double disappearSoon = 0;  // clock units for which it still lies on the floor
};

}  // namespace kibbo
