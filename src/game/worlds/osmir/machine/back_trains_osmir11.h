#pragma once

#include "game/app/game.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// The monorail behind the game machine. Each train is heard as it comes.
class BackTrainsOsmir11 : public PhysicsMovie {
public:
    explicit BackTrainsOsmir11(std::string_view tag) : PhysicsMovie(tag) { setClassGeneral<PhysicsMovie>(); }

protected:
    void setEventListeners(bool on) override {
        PhysicsMovie::setEventListeners(on);
        addRemFrameScript(myMC->clip("in_mc")->clip("trains_mc"), ARRIVAL_FRAME, on,
                          [] { Game::iAm->playSound("monorail_train_j", TRAIN_X); });
    }

private:
    static constexpr int ARRIVAL_FRAME = 2;
    static constexpr double TRAIN_X = 390;
};

}  // namespace kibbo
