#include "game/app/c_main.h"

#include "engine/host/host.h"
#include "game/app/game.h"
#include "game/app/preloader.h"

namespace kibbo {
namespace {

/// The clip with each part's level backgrounds. A part without one has a clip for each level.
constexpr std::array<const char*, PART_COUNT> LEVEL_BACKGROUNDS{"level_fon_brinna", "level_fon_umbrel", "",
                                                                "level_fon_osmir", ""};

}  // namespace

CMain::CMain() {
    Game::LevelFons = LEVEL_BACKGROUNDS[Preloader::partNo() - 1];
}

const std::string& CMain::_Qorta_function_gameList_id() {
    return Game::settings().qortaGameListId;
}

Page* CMain::getQortaHold() {
    Page* page = host().page();
    return page && page->hasGameList() ? page : nullptr;
}

void CMain::setEventListeners(bool on) {
    Base::setEventListeners(on);
    if (!on) return;
    const Ref<Game> game = make<Game>();
    game->getQortaHold = getQortaHold;
    addChild(game);
    if (Preloader::isWebLayout()) game->setMask(addChild(makeClip("GameMask")));
}

}  // namespace kibbo
