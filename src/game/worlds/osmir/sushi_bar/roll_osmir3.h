#pragma once

#include "game/mechanisms/throwing/sling_shot_stone.h"

namespace kibbo {

/// A thrown sushi roll. A fast one bursts on what it hits; a slow one bounces, and is left lying where it stops.
class RollOsmir3 : public SlingShotStone {
public:
    using SlingShotStone::SlingShotStone;

    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

    bool canBeat = true;  ///< it has not wounded a gangster yet

protected:
    void setEventListeners(bool on) override;

private:
    static constexpr double REST_CHECK_MS = 3000;

    void checkRest();

    std::optional<double> lastSoundMs_;
    Timer restTimer_{REST_CHECK_MS, [this] { checkRest(); }, Timer::ONCE};
};

}  // namespace kibbo
