#pragma once

#include <string>

#include "engine/display/text_field.h"
#include "game/app/game.h"
#include "game/frame/base_screen.h"

namespace kibbo {

/// What the menu, the maps and the credits share: each is one library clip, chosen by part and layout.
class Screen : public BaseScreen {
protected:
    /// Shows the clip `name` + part number, with "_m" appended in the phone layout.
    explicit Screen(const std::string& name);

    static Game& game() { return *Game::iAm; }

    /// Answers a click on a hero's figure with his voice.
    void onHeroClick(const TextEvent& event);

    MovieClip* const i_mc;
};

}  // namespace kibbo
