#pragma once

#include "engine/display/container.h"

namespace kibbo {

/// The straight stretch along which a character shoots, fixed in the coordinates of the element layer.
class ShootingLine {
public:
    /// It starts at the origin of `marker`, a child of the shooter's clip, and runs along its width. It is mirrored
    /// with the shooter.
    ShootingLine(const engine::DisplayObject& shooter, engine::DisplayObject& marker);

    /// Whether an element's shape covers the point at which the line passes it.
    bool hits(const engine::DisplayObject& target) const;

private:
    engine::Point p1;  // the left end
    engine::Point p2;
};

}  // namespace kibbo
