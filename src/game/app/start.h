#pragma once

#include "game/app/build_options.h"

namespace engine {
class AssetSource;
class Runtime;
}  // namespace engine

namespace kibbo {

/// Puts the game on the stage of a new runtime that has assets, clips and a host. The stage is 650 x 500 in the web
/// layout, and the screen's size in the phone layout. With `options.entry` that entry is open when the call returns;
/// otherwise the loading screen is (on a phone with nothing to load: the menu), and `Game::iAm` is null until
/// loading has ended.
///
/// Throws `std::runtime_error`, with one line for the user, when there is no such part or entry.
void startGame(engine::Runtime& runtime, BuildOptions options);

/// Throws `std::runtime_error`, with one line for the user, when the options ask a player to play a part that has no
/// levels yet, neither of its own nor in `options.levelXml`. Programs call it before they open a window.
void requirePlayablePart(engine::AssetSource& assets, const BuildOptions& options);

/// "Brinna" for part 1, and so on.
std::string_view partName(int partNo);

}  // namespace kibbo
