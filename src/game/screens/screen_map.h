#pragma once

#include <vector>

#include "game/screens/screen.h"

namespace kibbo {

class VividiClickable;

/// What the web map and the phone map share: the list of entries, the heroes, the arrows and the way back.
class ScreenMap : public Screen {
public:
    /// Back to the menu.
    bool adroidBack() override;

    /// The map's own loop (part 2's torches), null where the part has none.
    const SoundHandle& ownLoop() const { return torch_; }

protected:
    /// The pictures of a part's comics are numbered from here, and those of its levels by their `backFrame`.
    static constexpr int FIRST_COMIC_FRAME = 40;

    struct Entry {
        int number;       ///< from 1; every entry counts
        int levelNumber;  ///< as the player sees it: comics and hidden entries do not count
        int page;         ///< from 0
        bool comic;
        bool hidden;
        int backFrame;
        std::string ambience;
    };

    ScreenMap();

    void setEventListeners(bool on) override;
    void onMyBtnClick(DisplayObject* clicked) override;

    /// An arrow was pressed: -1 for the left one, 1 for the right.
    virtual void turn(int direction) = 0;

    void addHeroes(Point at);
    void addSponsor();
    static void playTurnSound() { game().playSound("scrolling offset=0.01"); }
    static bool isReached(const Entry& entry) {
        return entry.number <= std::min(game().totalLevels, game().doneLevels);
    }

    std::vector<Entry> entries;
    Ref<DisplayObject> left_btn, right_btn, close_btn;
    Ref<MovieClip> caps_mc;

private:
    void listEntries();
    void onArrow(MouseEvent& event);

    Ref<DisplayObject> play_btn;
    SoundHandle torch_;
};

}  // namespace kibbo
