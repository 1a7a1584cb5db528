#pragma once

#include "game/mechanisms/throwing/sling_shot.h"

namespace kibbo {

/// The heap of sushi, which never runs out: every shot is one of five kinds of roll.
class RollsSlingshotOsmir3 : public SlingShot {
public:
    explicit RollsSlingshotOsmir3(std::string_view tag) : SlingShot(tag) { shootScale = ROLL_SCALE; }

protected:
    std::string getShootMc() override { return shoot_mc + std::to_string(1 + int(runtime().random.between(0, KINDS))); }

private:
    static constexpr int KINDS = 5;
    static constexpr double ROLL_SCALE = 0.65;
};

}  // namespace kibbo
