#pragma once

#include "engine/time/timer.h"
#include "game/characters/character.h"

namespace kibbo {

/// A frog on its perch. When its spider is disturbed it leaps after a mosquito and is back in its place 4.5 s later.
/// Its label "fly_" draws the leap while the body flies unseen, so the picture stays at the perch. It never touches a
/// hero.
class Frog : public Character {
public:
    static constexpr std::string_view _FLY_ANIM = "fly_";

    explicit Frog(std::string_view tag);

    /// One leap, unless one is under way.
    void jumpNow();

    void createMyObject() override;
    /// Always, so that every leap may start, though the state stays "fly" after the first.
    bool isGoState() const override { return true; }
    void setPositionSpecial(Point bodyPosition) override;

    bool isBusy() const { return busy_; }

protected:
    bool cantChangeState() const override { return _state == _FLY; }

private:
    void comeBack();

    Point start_;
    bool busy_ = false;
    Timer returnTimer_;
};

}  // namespace kibbo
