#pragma once

#include <string>

#include "engine/display/stage.h"
#include "game/frame/base.h"

namespace engine {
class Store;
}

namespace kibbo {

class Game;

/// The player's switches: music, sound and, in the web layout, the picture's quality. A change is applied and saved at
/// once. Each switch is a stack of buttons, of which the one for its present value shows.
class SoundController : public Base {
public:
    /// `clickSnd` is a sound request for after each change.
    SoundController(Store& so, Game& game, std::string clickSnd = {});

    /// Applies the saved switches and saves them again. Before anything is saved all is on at high quality; once the
    /// sound is saved, a switch that is missing from the store, or holds no flag, counts as off.
    void init();

    bool music() const;
    void setMusic(bool on);
    bool sound() const;
    void setSound(bool on);
    Stage::Quality quality() const;
    /// Does nothing in the phone layout.
    void setQuality(Stage::Quality quality);

    Ref<DisplayObject> mYes, mNo, sYes, sNo;
    Ref<DisplayObject> qYes, qNo, qNoNo;  ///< high, medium and low; null in the phone layout

protected:
    void setEventListeners(bool on) override;
    void onMyBtnClick(DisplayObject* clicked) override;

private:
    bool toggle(const DisplayObject* button);
    void refreshButtons();

    Store& so_;
    Game& game_;
    std::string clickSnd_;
};

}  // namespace kibbo
