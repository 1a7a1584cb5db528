#pragma once

#include <vector>

#include "game/screens/screen_map.h"

namespace engine {
class Bitmap;
}

namespace kibbo {

class BtnLevel;

/// The level map of the web layout: pages of nine buttons beside the picture of one level.
class ScreenMapNew : public ScreenMap {
protected:
    void setEventListeners(bool on) override;
    void onMyBtnClick(DisplayObject* clicked) override;
    void turn(int direction) override;

private:
    void open();
    void makeButtons();

    /// Lays out the page `showingStage`, and slides it in from that side unless `direction` is 0. False for a page
    /// that has nothing to show.
    bool showPage(int direction);
    void showButton(BtnLevel& button, const Entry& entry, int frame);
    /// False for a comic that ends its page, which has no picture.
    bool showPictureOf(const Entry& entry);

    Ref<Bitmap> photographPage();
    void slide(const Ref<Bitmap>& oldPage, int direction);
    void endSlide();

    MovieClip* levels_mc = nullptr;      ///< the pictures, each on its entry's frame
    Container* levelStage_mc = nullptr;  ///< all that turns with the page
    Container* addings_mc = nullptr;     ///< the marks of entries beyond the part
    Container* swapAnim_mc = nullptr;    ///< while a page slides
    std::vector<BtnLevel*> buttons_;
    std::vector<int> btnFrames;  ///< the entry number of each button in use
    int curStage = 0;            ///< the page of the current entry
    int showingStage = 0;        ///< from 0
};

}  // namespace kibbo
