/*
 * Opens the part's level document and carries the player's choices to and from the saver.
 * readProgress and the methods that forward to levelsData dereference it unchecked, so openLevels
 * has to run before them. The rating, tips and name are asked of the saver at each call, so no
 * second copy can go stale.
 */
#include "game/app/game.h"
#include "game/app/levels_info.h"
#include "game/app/preloader.h"
#include "game/frame/saver.h"

namespace kibbo {

void Game::openLevels() {
    levelsData = std::make_unique<LevelsInfo>(*runtime().services.assets, partNo, isWebLayout);
    // Replacements go in before anything is read from the list. A number without an entry, or a
    // text that is no world, throws out of openLevels.
    for (const auto& [number, text] : Preloader::options().levelXml) levelsData->replace(number, text);
    const Slice& slice = levelsData->slice();
    missLevels = slice.missLevels;
    totalLevels = slice.totalLevels;
    skipStageNames = slice.skipStageNames;
    skipComics = slice.skipComics;
}

void Game::readProgress() {
    saver->getData("userName", "");
    // The limit passed is the part's own count for players, but the whole list for developers.
    numberLevel = saver->getData("numberLevel", startLevel + 1, startLevel + 1, levelsData->lastEntry(isDevelop));
    doneLevels = saver->getData("doneLevels", 1, 1, levelsData->size());
}

pugi::xml_node Game::getLevelXml(int number) const {
    return levelsData->getLevelXml(number);
}

int Game::levelFrame() const {
    return getLevelXml(numberLevel).attribute("backFrame").as_int();
}

int Game::getRealLevelNumer() const {
    return levelsData->getRealLevelNumer(numberLevel);
}

std::vector<std::vector<pugi::xml_node>> Game::createLevelsMap() const {
    return levelsData->createLevelsMap();
}

bool Game::wasRated() const {
    return saver->getData("rated", 0, 0, 1) == 1;
}

void Game::setWasRated(bool rated) {
    saver->setData("rated", rated ? 1 : 0);
}

bool Game::showTips() const {
    return saver->getData("showTips", true);
}

void Game::setShowTips(bool show) {
    saver->setData("showTips", show);
}

std::string Game::userName() const {
    return saver->getData("userName", "");
}

void Game::setUserName(const std::string& name) {
    saver->setData("userName", name);
}

}  // namespace kibbo
