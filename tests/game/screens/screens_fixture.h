#pragma once

#include <gtest/gtest.h>

#include "game/app/game.h"
#include "support/test_game.h"

namespace kibbo {

using support::Start;
using support::TestGame;

/// Empties an entry, so that the screens are tested apart from the levels.
inline void emptyLevel(BuildOptions& options, int entry, int backFrame) {
    options.levelXml[entry] = "<world backFrame='" + std::to_string(backFrame) + "' title='empty'/>";
}

/// Waits for the menu, and on a phone for the end of the sponsor's intro over it.
inline void reachMenu(TestGame& game) {
    game.play("until screen = menu \n until QuorvelPreloader gone");
}

/// Opens the map of a player who stands at the entry `current` and has come as far as `reached`.
inline void openMap(TestGame& game, int current, int reached) {
    reachMenu(game);
    Game::iAm->numberLevel = current;
    Game::iAm->doneLevels = reached;
    Game::iAm->goScreenMapNew();
    game.frames(1);
}

}  // namespace kibbo
