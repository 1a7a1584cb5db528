#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "game/app/screen_layout.h"
#include "game/frame/base_game.h"

namespace engine {
class Host;
class Page;
}  // namespace engine

namespace pugi {
class xml_node;
}

namespace kibbo {

class AutoDeleteAnimation;
class DeveloperPanel;
class LevelsInfo;
class MyAd;
class Saver;
class Tracking;
struct Settings;
struct SiteBranding;

/// The application object. It sets itself up when it reaches the stage, and stays there for the whole run.
///
/// Sound comes from `SoundService`, and `globalK`, `up`, `ratio` and `scaleLevel` from `ScreenLayout`. Each section
/// below has a source file of its own.
class Game : public BaseGame, public ScreenLayout {
public:
    /// Set at the end of the set-up, just before the first screen opens.
    static inline Game* iAm = nullptr;

    static inline engine::PerRun<int> partNo{4};
    static inline engine::PerRun<bool> isWebLayout{true};  ///< pointer input; else a phone's screen and touch
    static inline engine::PerRun<bool> isSponsor{true};
    static inline engine::PerRun<bool> isDevelop{false};
    /// A hero's special actions are chosen by pointing at him, not through the level's actions button.
    static inline engine::PerRun<bool> isWebActions{true};

    /// The clip with the part's level backgrounds, one on each `backFrame`. Empty: each is a clip "fon<backFrame>".
    static inline engine::PerRun<std::string> LevelFons;

    /// Set by the outer loader: makes a loader without a loading screen inside the given holder.
    static inline engine::PerRun<std::function<void(engine::Container& holder)>> PreloaderClass;
    /// Set by the outer loader: the application that the exit window ends.
    static inline engine::PerRun<engine::Host*> NativeApp;

    Game();
    ~Game() override;

    static const Settings& settings();
    /// Null in a build without a branding record.
    static const SiteBranding* siteBranding();

    /// A line for the developer panel; dropped outside developer mode.
    void debug(const std::string& text);
    void addToLog(const std::string& text) { debug(text); }

    // Levels and progress (game_progress.cpp). Entries count from 1 within the part.

    /// A null node beyond the end of the list.
    pugi::xml_node getLevelXml(int number) const;
    /// The `backFrame` of the current entry; 0 when it has none.
    int levelFrame() const;
    /// The current entry's number as the player sees it, comics left out.
    int getRealLevelNumer() const;
    std::vector<std::vector<pugi::xml_node>> createLevelsMap() const;

    bool wasRated() const;
    void setWasRated(bool rated);
    bool showTips() const;
    void setShowTips(bool show);
    std::string userName() const;
    void setUserName(const std::string& name);

    static constexpr int startLevel = 0;  ///< entries that a new player skips
    static constexpr int prevLevels = 0;  ///< taken off the level numbers that the maps show

    std::unique_ptr<LevelsInfo> levelsData;
    std::unique_ptr<Saver> saver;
    int numberLevel = 1;  ///< the current entry
    int doneLevels = 1;   ///< the highest entry opened so far
    int missLevels = 0;   ///< see `Slice` for these four
    int totalLevels = 0;
    int skipStageNames = 0;
    int skipComics = 0;

    // Screens and windows (game_screens.cpp).

    /// Also ends a pause.
    void goFrame(BaseScreen* screen) override;
    /// Opens an entry, by default the current one again. After the last, ends the part.
    void goScreenGame(std::optional<int> number = std::nullopt);
    void goScreenMapNew();
    void goScreenMenu(bool isFirstTime = true);
    void goScreenCredits();
    void gotoBlackScreen();
    void goAlert(const std::string& text);
    /// The game stands still until the window closes; then `after` is called.
    void showWinRate(std::function<void()> after = {});
    void showSplash();

    /// Does nothing while the sponsor's intro plays.
    void resumeSoundsVolume() override;

    engine::Ref<engine::DisplayObject> copyr_btn;  ///< the maker's credit, which moves from screen to screen
    MyAd* myAd = nullptr;                          ///< in the phone layout only

    // Standing still (game_activation.cpp).

    static constexpr engine::EventType<> EVENT_ACTIVE_APP{"ActiveApp"};
    static constexpr engine::EventType<> EVENT_INACTIVE_APP{"InactiveApp"};

    /// Stops the frames and mutes all sound, or brings both back. With `setPause` the game stays stopped, whatever the
    /// focus does, until `isPause` is cleared. The reason goes to the developer panel.
    void setActiveApp(bool active, const std::string& reason, bool setPause = false);
    void onAppActivations(bool focused) { setActiveApp(focused, "AppActivation"); }
    void stopFrameRate(bool stop, const std::string& reason);
    /// While the game stands still, runs one frame so that a change shows.
    void refreshStageFrames();

    bool isPause = false;
    /// The rate to go back to in the web layout; the phone layout always goes back to the standard one.
    std::optional<double> fpsBeforeDeactivation;

    // Placing things on the screen (game_layout.cpp).

    /// Clips of the marks that answer a touch.
    struct TouchMcs {
        static constexpr const char* go = "m_go_point";
        static constexpr const char* up = "m_climb_up";
        static constexpr const char* down = "m_climb_down";
    };

    /// Known in the phone layout only.
    static inline engine::PerRun<bool> isTablet{false};
    static inline engine::PerRun<std::string> OS;
    static bool isAndroid() { return *OS == "Android"; }
    static bool isIos() { return *OS == "iOS"; }

    /// Scales a clip that covers the design space about the middle of that.
    static void zoomStageClip(engine::DisplayObject* clip, double k);
    /// Multiplies the blur of the filters of an object and of all inside it, by default by `globalK`.
    void zoomFilters(engine::DisplayObject* object, std::optional<double> k = std::nullopt) const;
    static std::vector<engine::Filter> zoomFilters_in(std::vector<engine::Filter> filters, double k);
    /// Places a button in the grid that starts at an upper corner of the screen.
    void setBigButton(engine::DisplayObject* button, bool right, double row = 0, double column = 0) const;
    /// Enlarges the primary sponsor's logo in the builds that show it large.
    static void setBigZorvikBtn(engine::DisplayObject* button, bool bottom = true);
    /// Gives a screen its phone background, the clip `name` + part number, and the game's logo.
    void exchangeMobileBack(BaseScreen* screen, const std::string& name) const;

    /// By clip name; in the phone layout only.
    std::map<std::string, engine::Ref<AutoDeleteAnimation>> touchAnims;

    // The outside world (game_links.cpp).

    /// Level reports and the portals' services.
    Tracking& tracking() const { return *tracking_; }
    static bool isSkipTracking();
    /// A free text for the game tracker, unless tracking is skipped.
    void trackAlert(const std::string& text) const;

    /// The click sound and the report of a pressed button.
    void onEveryButton(engine::MouseEvent& event);

    /// Opens `link`, or else the sponsor's page for a kind such as "moregames", "facebook" or "3rezure1".
    static void gotoSponsor(std::string_view kind = {}, const std::string& link = {});
    static engine::DisplayObject* addSponsorButton(engine::Container* parent, double x, double y, double scale = 1,
                                                   bool big = false);
    static bool isFennickSite();

    /// The hosting page once it has handed over its list of games, else null.
    std::function<engine::Page*()> getQortaHold;

protected:
    void setEventListeners(bool on) override;
    void onMyBtnDown(engine::MouseEvent& event) override;
    /// What a refresh frame sets off must not be heard in the pause.
    bool isHushed() const override { return refreshEnd_.has_value(); }

private:
    void setUp();
    void copySwitches();
    void openLevels();
    void readProgress();
    void makeCreditButton();
    void fitToScreen();
    void detectPhone();
    void prepareTouchMarks();
    void openFirstScreen();
    void finishPart();
    void playMobileIntro();
    void onRemoveWinRate();
    void returnSounds();

    std::unique_ptr<Tracking> tracking_;
    DeveloperPanel* developerPanel_ = nullptr;
    bool introPlaying_ = false;
    std::function<void()> afterRate_;
    engine::CallId rateFreeze_;
    engine::CallId soundReturn_;
    std::optional<engine::CallId> refreshEnd_;
};

}  // namespace kibbo
