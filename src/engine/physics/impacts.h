#pragma once

#include "engine/physics/pairs.h"

namespace engine::physics {

/// Continuous collision. Takes every body that ran into something during the step back to where they met, with all
/// that is joined to it, and leaves its velocity alone: the next step reports the impact and then solves it. Box2D's
/// own sub-steps would solve it unreported, and pull joints apart.
void stopAtImpacts(const Pairs& pairs);

}  // namespace engine::physics
