#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

class CharacterHero;

/// An unseen area in which a walking hero jumps by itself, to the side that the marker faces.
class JumpPoint : public PhysicsMovie {
public:
    explicit JumpPoint(std::string_view tag);

    /// Only switches the marker off.
    void removeOnlyPhysics() override;

    bool isUp = false;  ///< attribute: the jump goes straight up, whichever way the hero walks

protected:
    void setEventListeners(bool on) override;

private:
    void onEF();
    bool firesFor(const CharacterHero& hero) const;
};

}  // namespace kibbo
