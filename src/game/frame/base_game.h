#pragma once

#include <string>
#include <vector>

#include "game/frame/base.h"
#include "game/frame/custom_pointer.h"
#include "game/frame/design_space.h"
#include "game/frame/sound_service.h"

namespace kibbo {

class BaseScreen;
class BaseWindow;
class IWindow;

/// What any game on this frame needs of its application object: one screen at a time, windows over it, and sound.
class BaseGame : public Base, public SoundService, public CustomPointer {
public:
    static constexpr double W = DESIGN_WIDTH;
    static constexpr double H = DESIGN_HEIGHT;

    static constexpr engine::EventType<> MUSIC_FADED{"musicFaded"};

    /// Set from construction on.
    static inline BaseGame* iAm = nullptr;

    BaseGame();
    ~BaseGame() override;

    /// Opens an address in the browser or the store. Every outside link goes through here.
    static void goToLink(const std::string& address);

    /// Closes the windows and shows the screen in place of the current one.
    virtual void goFrame(BaseScreen* screen);

    /// Puts a window over the current screen and registers it.
    BaseWindow* addWindow(BaseWindow* window, double x = 0, double y = 0);

    /// Registers a window that is shown elsewhere: it is offered the back key, and closed with the screen.
    void addWindow_simple(IWindow* window);

    /// The system's back key goes to the open windows, then to the screen.
    void androidBackButton(engine::Event& event);

    engine::Ref<BaseScreen> currentScreen;

protected:
    void setEventListeners(bool on) override;

    /// Hears every press inside the game.
    virtual void onMyBtnDown(engine::MouseEvent&) {}

private:
    struct OpenWindow {
        engine::Ref<engine::Object> keep;
        IWindow* window;
    };

    void swapFrame(BaseScreen* screen);
    void removeCurrentScreen();
    void onEF();

    engine::Container* screensLayer_;
    std::vector<OpenWindow> windows_;
};

}  // namespace kibbo
