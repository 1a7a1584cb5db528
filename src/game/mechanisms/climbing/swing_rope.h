#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

class CharacterHero;

/// A rope that hangs from its origin. It takes a hero who stands at its end, `hit_mc`, and swings him until he is
/// pressed; he flies on with the speed that he had.
class SwingRope : public PhysicsMovie {
public:
    explicit SwingRope(std::string_view tag);

    void createMyObject() override;

    /// Does nothing while a hero hangs on it.
    void swingKibbo(CharacterHero* hero, physics::Body* body);

    double kPower = 1;  ///< multiplies the push that starts the swing

protected:
    void setEventListeners(bool on) override;

private:
    Point endOnStage() const { return myMC->child("hit_mc")->localToGlobal(); }
    void onEF();
    void pushOff(CharacterHero& hero);
    void onHeroPressed(const MouseEvent& event);
    void jumpOff();

    CharacterHero* swingingKibbo = nullptr;
    physics::Joint* kibboJoint = nullptr;
    CharacterHero* lastKibbo = nullptr;
    double lastKibboT = 0;  // when he let go
};

}  // namespace kibbo
