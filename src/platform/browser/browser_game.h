#pragma once

#include "engine/assets/clip_library.h"
#include "engine/display/input_events.h"
#include "engine/display/renderer.h"
#include "engine/runtime.h"
#include "game/app/build_options.h"
#include "platform/browser/browser_host.h"
#include "platform/browser/page_painter.h"
#include "platform/browser/page_services.h"

namespace platform {

/// The whole game in a page. The page moves its time, feeds it input and gives it the window's size.
class BrowserGame {
public:
    /// What the page shows around the picture; page/kibbo.js has the same numbers.
    enum Status { hasMenu = 1, waitsForArt = 2, handCursor = 4, noCursor = 8 };

    /// A part that cannot be played gives way to the default. `window` counts the page's own pixels.
    BrowserGame(int partNo, bool isWebLayout, Size window, std::uint64_t seed);

    /// Lets real time pass. Gives a sum of `Status` flags.
    int tick(double elapsedMs);

    /// Brings the picture up to date, and hands the canvas what has changed. The page calls it after each `tick`, and
    /// not from within it, so that a profile of the page tells the game's logic from its drawing.
    void draw();

    /// The entry that the player comes to next, counted from 1 within the part; 0 before the game has begun.
    int nextEntry() const;

    /// Makes the picture afresh, for a window of so many device pixels.
    void resize(Size window);

    /// Points count the window's device pixels.
    void pointerMove(engine::Point to, bool isFinger);
    void pointerDown(engine::Point at);
    void pointerUp(engine::Point at, bool isFinger);
    void pointerLeave();
    void key(const engine::KeyboardEvent& stroke, bool pressed);
    void setActive(bool active);

private:
    void startWhenPossible();
    /// The stage, when the player may touch it; its picture is then no longer up to date.
    engine::Stage* stageForInput();

    DownloadedAssets assets_;
    engine::ClipLibrary clips_{assets_};
    PagePainter painter_;
    WebAudioOutput speaker_;
    LocalStorage storage_;
    kibbo::BuildOptions options_;
    Size stageSize_;
    BrowserHost host_;
    engine::Runtime runtime_;

    Viewport viewport_;
    std::optional<PageCanvas> canvas_;
    std::unique_ptr<engine::Surface> picture_;
    std::optional<engine::Renderer> renderer_;
    std::uint64_t drawnFrame_ = 0;
    bool stale_ = true;

    bool started_ = false;
    bool active_ = true;
    bool toldOfFocus_ = false;
    /// Opens the screen that the player has asked for, whose art has not all arrived.
    std::function<void()> waitingScreen_;
};

}  // namespace platform
