#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// The springs throw heroes out of the top of the picture. Meanwhile a badge with the hero's face follows him along
/// the edge. The clip has a child for each hero, named by his tag.
class SkyMarks : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

protected:
    void setEventListeners(bool on) override;

private:
    void follow();
};

}  // namespace kibbo
