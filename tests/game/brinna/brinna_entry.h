#pragma once

#include <optional>

#include "support/test_game.h"

namespace kibbo {

/// One of Brinna's entries as a player starts it: with the pointer, or with the finger on the 960x540 screen that the
/// walkthroughs of the phone layout play on.
inline support::TestGame brinnaEntry(int entry, bool phone) {
    return support::TestGame({.part = 1,
                              .phone = phone,
                              .entry = entry,
                              .screen = phone ? std::optional(platform::Size{960, 540}) : std::nullopt});
}

}  // namespace kibbo
