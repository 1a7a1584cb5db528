#pragma once

#include <array>

#include "game/hints/tip.h"
#include "game/level/physics_world.h"

namespace kibbo {

/// The help panel: it plays one lesson over the level and keeps the pointer from the heroes until it is closed.
/// It opens once in an attempt at most.
class WindowHelp : public Tip {
public:
    explicit WindowHelp(std::string_view tag);

    void show(bool on, bool hideOthers = true) override;
    void showInGame(bool on) override;
    void createMyObject() override;
    void makeEditable() override;
    /// A gesture that is copied on the panel must not reach the heroes behind it.
    void mouseDown() override {}

    int subHelp = 0;  ///< the lesson: 1 the hang, 2 the pyramid, 3 the throw of Mini

protected:
    void setEventListeners(bool on) override;
    void onMyBtnClick(DisplayObject* clicked) override;
    void setColor() override {}
    void showCool() override {}
    void showVariant() override;

private:
    /// Long enough for the click that closes the panel to be over.
    static constexpr double RELEASE_DELAY_MS = 100;

    void findParts();
    void chooseAnimation();
    void open();
    void close();
    void playClicks();

    std::array<Ref<MovieClip>, 3> anims;
    Ref<MovieClip> anim_mc;  // the chosen one
    Ref<DisplayObject> exit_btn;
    Ref<DisplayObject> go_btn;
    bool wasShown = false;
    int heardFrame = 0;  // of the animation
    Timer releaseTimer{RELEASE_DELAY_MS, [this] { physWorld->mouseWindow = false; }, Timer::ONCE};
};

}  // namespace kibbo
