#pragma once

#include <optional>

#include "game/level/physics_movie.h"

namespace kibbo {

/// A fish of the lotus pond. It swims to and fro, and hurries to wherever food has dropped. A caught one is only
/// hidden.
class FishOsmir1 : public PhysicsMovie {
public:
    explicit FishOsmir1(std::string_view tag);

    void createMyObject() override;

    const int myNum;  ///< 1 to 4: its picture on the fisherman's hook
    double leftEdge = 115;
    double rightEdge = 540;
    double ownSpeed;  ///< a factor

protected:
    void setEventListeners(bool on) override;

private:
    void onEF();
    void onFood(TextEvent& event);
    /// Turns first when the place lies behind it.
    void setDestX(double to);
    void onTurned();
    void arrive();
    void swimAway();

    double floatX = 0;
    int direction = 1;
    std::optional<double> destX;
    bool isHurry = false;
    bool isRotating = false;
    CallId swimAwayCall_;
};

}  // namespace kibbo
