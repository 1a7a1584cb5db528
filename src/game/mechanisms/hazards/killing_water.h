#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// An unseen deadly water, laid over a painted one. It is solid for everything, and its victims become angels.
class KillingWater : public PhysicsMovie {
public:
    explicit KillingWater(std::string_view tag);

    void onContactChar(PhysicsMovie* character, EventAddContact& contact, bool isAdd) override;
};

}  // namespace kibbo
