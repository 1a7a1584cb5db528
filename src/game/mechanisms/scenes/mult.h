#pragma once

#include <string>

#include "game/level/physics_movie.h"

namespace kibbo {

/// A comic: it plays a clip once, fades the music out towards the end, and then completes the entry.
class Mult : public PhysicsMovie {
public:
    explicit Mult(std::string_view tag);

    void createMyObject() override;
    /// Stops the comic where it is, for the skip button.
    void stopMult();

    std::string mc;  ///< the child of its clip whose frames are the comic; none: the clip itself

protected:
    void setEventListeners(bool on) override;

    Ref<MovieClip> framesMc;  ///< the clip that plays; null until `createMyObject`

private:
    void setFadePoint(bool on);
    void setEndPoint(bool on);
};

/// For a comic of which the sponsor "tesk" has a version of its own.
Ref<PhysicsMovie> makeSponsoredComic(std::string_view tag);

}  // namespace kibbo
