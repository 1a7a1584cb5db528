#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A face that peeps out of a bush, and ducks back with a rustle when a hero comes close once it is fully out. Its
/// clip's first child is the bush's timeline.
class Stranger : public PhysicsMovie {
public:
    static constexpr int HIDDEN = 1;
    static constexpr int COMES_OUT = 125;
    static constexpr int FULLY_OUT = 140;

    using PhysicsMovie::PhysicsMovie;

    void createMyObject() override;

protected:
    void setEventListeners(bool on) override;

private:
    void onEF();

    Ref<MovieClip> bush_mc;
};

}  // namespace kibbo
