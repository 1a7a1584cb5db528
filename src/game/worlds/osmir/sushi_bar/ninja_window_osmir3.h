#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// The finale of the sushi bar: the sootling who hired the gang bolts through the window, and the level is won.
class NinjaWindowOsmir3 : public PhysicsMovie {
public:
    explicit NinjaWindowOsmir3(std::string_view tag);

    /// He sets off a second from now.
    void run();

private:
    void leap();
    void armScripts(bool on);

    const Ref<MovieClip> in_mc;
};

}  // namespace kibbo
