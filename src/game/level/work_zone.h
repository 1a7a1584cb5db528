#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/level/physics_world.h"

namespace kibbo {

class CharacterHero;
class HeroPicker;
class LevelEnd;
class LevelHud;
class LevelSounds;
class Paper;

/// The level controller: the world of one attempt with its heroes, its heads-up display and its end.
class WorkZone : public PhysicsWorld {
public:
    /// Events on the controller.
    static constexpr EventType<TextEvent> EVENT_INVENTORY{"inventory"};  ///< the text is the item's name
    static constexpr EventType<> INTERFACE_INITIALIZED{"INTERFACE_INITIALIZED"};
    static constexpr EventType<> ACTIONS{"ACTIONS"};
    static constexpr EventType<> PAUSE_ON{"pauseOn"};
    static constexpr EventType<> PAUSE_OFF{"pauseOff"};

    enum class Outcome { running, win, loose };

    /// The controller that is on the stage.
    static inline WorkZone* iAm = nullptr;

    explicit WorkZone(int entryNumber);
    ~WorkZone() override;

    /// The entry's `backFrame`.
    int levelN() const { return levelFonFrame(); }

    // The heroes.

    /// Lists a new hero in `vividi` and `vividiObj`.
    void registerHero(CharacterHero* hero);
    /// Null when the level has no hero of that tag.
    CharacterHero* hero(std::string_view tag) const;
    CharacterHero* getNearestMouseKibbo();
    /// Rebuilds the groups of heroes that stand together.
    void detectGroups(CharacterHero* near);
    void showVictoryVividi();

    /// The pointer in the design space, and on the stage.
    double stageMouseX() const;
    double stageMouseY() const;
    double rootMouseX() const;
    double rootMouseY() const;

    // The end of the attempt. Only the first of these calls counts.

    /// Without a delay the next entry opens after the usual wait; with 0, inside this call.
    void onCompleteLevel(bool victory = true, std::optional<double> delayMs = {}) override;
    void onLoose(bool withSound = true);
    void completeLevelLater(double delayMs);

    // Leaving it.

    /// Fades the field and the music out, then goes on to the next entry or back to the map.
    void fadeOutExit(bool goNext, std::optional<double> timeMs = {});
    void onSkip() { onCompleteLevel(true, 0); }
    void onRestart() override;
    void onExit() override;
    void setPause(bool paused);

    // Services for elements.

    /// Starts an ambience, or stops it for an empty request.
    void playFonSound(std::string_view request);
    /// A second call stops the shaking, whatever it asks for.
    void shakeScreen(bool on);
    void showTookItem(const std::string& item, PhysicsMovie* element);
    DisplayObject* actions_btn() const;

    std::vector<CharacterHero*> vividi;  ///< in making order
    std::map<std::string, CharacterHero*, std::less<>> vividiObj;
    CharacterHero* currentKibbo = nullptr;
    Outcome levelComplete = Outcome::running;
    bool isComix = false;           ///< known only once the elements are built
    Ref<MovieClip> mouseHelper_mc;  ///< the hint that follows the pointer; made after the elements
    PhysicsMovie* lastTookMc = nullptr;

protected:
    void setEventListeners(bool on) override;
    void initLevel() override;
    Ref<PhysicsMovie> findClass(std::string_view tag) override;
    void onElementsEvent(Event& event) override;

private:
    friend class LevelEnd;
    friend class LevelHud;

    /// When the first attempt at this entry began; a restart keeps it.
    static inline PerRun<double> tBegin;
    static inline PerRun<bool> isRetry;

    enum class Closing { no, toMap, toNextEntry };

    void setUp();
    void tearDown();
    void addBorder();
    void placeOnPhoneScreen();
    void addMouseHelper();
    void trackStart();
    void onEF();
    bool afterFade();

    Closing closing = Closing::no;         // what the end of the next fade leads to
    std::optional<Point> stagePointShake;  // the rest position while the screen shakes
    std::unique_ptr<Paper> paper_;
    std::unique_ptr<HeroPicker> picker_;
    std::unique_ptr<LevelSounds> sounds_;
    std::unique_ptr<LevelEnd> end_;
    Ref<LevelHud> hud_;
    Timer timerToComplete{0, [this] { onCompleteLevel(); }, Timer::ONCE};
};

}  // namespace kibbo
