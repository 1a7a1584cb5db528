#pragma once

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// A rock that comes down after a while, or when a slingshot's stone hits it, and crushes whoever is there.
///
/// The fall is only a picture, `in_mc` on frame 2 of its clip; the body jumps to the landing place when the picture
/// gets there. The block with id 1 shakes the screen and rumbles until its landing ends the quake.
class MountainBlock : public PhysicsMovie {
public:
    explicit MountainBlock(std::string_view tag);

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;
    void onContactChar(PhysicsMovie* character, EventAddContact& contact, bool isAdd) override;
    void setPositionSpecial(Point bodyPosition) override;

    double delay = 0;    ///< seconds until it falls; -1: only when it is hit
    int frameDown = 20;  ///< frames of the fall that pass before it lands
    double dx = 0;       ///< pixels from its start to its landing place
    double dy = 0;
    double r = 0;  ///< degrees, as it lies there

protected:
    void setEventListeners(bool on) override;
    virtual void beginFall();

private:
    void watchLanding(bool on);
    void land();

    Point startP;
    SoundHandle rumble_;
    bool landed_ = false;
    int deadlyFrames_ = 0;
};

}  // namespace kibbo
