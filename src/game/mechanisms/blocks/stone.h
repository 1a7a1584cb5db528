#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A stone or boulder to push. It grinds against other stones and thuds on the ground.
class Stone : public PhysicsMovie {
public:
    explicit Stone(std::string_view tag);

    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

protected:
    void setEventListeners(bool on) override;

private:
    void playImpact(const std::string& sound, double volume);

    double lastImpactMs_ = 0;
    int rubs_ = 0;
};

}  // namespace kibbo
