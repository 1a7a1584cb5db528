#pragma once

#include <memory>

#include "game/screens/screen_map.h"

namespace engine {
class BitmapData;
}

namespace kibbo {

class LevelStrip;

/// The level map of the phone layout: a card for each entry, in one long strip.
class ScreenMapBig : public ScreenMap {
public:
    static bool useScrolling() { return !(Game::isIos() && Game::isTablet); }

    LevelStrip* levelStage_mc = nullptr;

protected:
    void setEventListeners(bool on) override;
    void onMyBtnClick(DisplayObject* clicked) override;
    void turn(int direction) override;

private:
    void open();
    void placeControls();
    void makeCards();
    void addCard(const Entry& entry, int frame, const std::shared_ptr<const BitmapData>& listBmpData);

    DisplayObject* moregames_btn = nullptr;
};

}  // namespace kibbo
