#pragma once

#include <optional>

#include "game/characters/character_other.h"

namespace kibbo {

/// The lost dog. It runs on the garbage belt until that stops, then waits on the window cleaner's lift, and once it is
/// down in the street it runs to its master.
class RobotDogOsmir : public CharacterOther {
public:
    static constexpr std::string_view _MAGNET = "magnet";

    enum class Phase { RUN_CONVEYOR, RUN_LEFT, RUN_RIGHT };

    explicit RobotDogOsmir(std::string_view tag);

    /// The magnet's grip.
    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;

    Phase phase() const { return phase_; }

protected:
    void setEventListeners(bool on) override;
    void onEF() override;

private:
    static constexpr double LIFT_X = 100;

    void onGarbageStop();
    void choosePhase();
    void leftPhase(double targetX = LIFT_X);
    void rightPhase();

    Phase phase_ = Phase::RUN_CONVEYOR;
    std::optional<double> releasedMs_;
};

}  // namespace kibbo
