#pragma once

#include "game/app/game.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// The fountain of the village square, which murmurs for as long as it is there.
class FountainOsmir5 : public PhysicsMovie {
public:
    explicit FountainOsmir5(std::string_view tag) : PhysicsMovie(tag) { setClassGeneral<PhysicsMovie>(); }

    /// Only now is its place known, from which the sound comes.
    void afterInitAllObjs() override { murmur(true); }

protected:
    void setEventListeners(bool on) override {
        PhysicsMovie::setEventListeners(on);
        if (!on) murmur(false);
    }

private:
    void murmur(bool on) { loop_ = Game::iAm->playStopLoop(on, loop_, "fountain_loop_j", x()); }

    SoundHandle loop_;
};

}  // namespace kibbo
