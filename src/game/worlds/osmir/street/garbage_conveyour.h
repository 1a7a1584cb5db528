#pragma once

#include "game/mechanisms/conveyors/physics_conveyour.h"

namespace kibbo {

/// The belt above the street, which stops and starts with the garbage robot.
class GarbageConveyour : public PhysicsConveyour {
public:
    explicit GarbageConveyour(std::string_view tag);

protected:
    void setEventListeners(bool on) override;

private:
    void run(bool on);

    int lastMove_ = 0;  // its direction when it last ran
};

}  // namespace kibbo
