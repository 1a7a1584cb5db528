#pragma once

#include "game/frame/base.h"

namespace kibbo {

/// The arrow with which the player aims in a minigame. The minigame places `arrow_mc`.
class MinigameAim {
public:
    MinigameAim();

    /// What lets a throw go: a press with a mouse, but the release with a finger, which aims while it is down.
    static EventType<MouseEvent> trigger();

    /// Turns the arrow to the pointer if that has moved, and says whether it has. With `rightOnly`, a pointer on the
    /// left turns it the opposite way, like a drawn sling.
    bool follow(bool rightOnly = false);

    double angleR() const { return toRadians(arrow_mc->rotation()); }

    const Ref<MovieClip> arrow_mc;

private:
    Point mouseArrow;  // the pointer as last seen, in the arrow's coordinates
};

}  // namespace kibbo
