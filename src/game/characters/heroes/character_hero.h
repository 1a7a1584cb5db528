#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/characters/character.h"
#include "game/characters/throw_arrow.h"
#include "game/frame/sound_fabric.h"

namespace kibbo {

class CharacterHero;
class ClimbingBase;
class Ladder;
class WorkZone;

/// Heroes who stand together and move as one. Its members share the record.
struct HeroGroup {
    int ground = 0;  ///< the `uniqueOrGroupId` of what they stand on
    std::vector<CharacterHero*> arr;
};
/// By ground.
using HeroGroups = std::map<int, std::shared_ptr<HeroGroup>>;

/// Something that the heroes do together.
struct HeroActivity {
    std::string_view name;               ///< also the performer's state
    std::string_view ico;                ///< the hero who offers it
    std::string_view main;               ///< the hero who performs it
    std::vector<std::string_view> uses;  ///< the heroes who must be in the group
    std::array<int, 5> level;            ///< for each part, the first entry that allows it
    bool enabled = false;                ///< as last found by `checkCurActivites`
};

/// One of the three heroes whom the player commands; the tag says which. Each section below has a source file.
class CharacterHero : public Character {
public:
    static constexpr std::string_view KIBBO_BIG = "kibboBig";
    static constexpr std::string_view KIBBO_SLIM = "vividIlim";
    static constexpr std::string_view KIBBO_MINI = "kibboMini";

    // States, and labels that are shown without being one.
    static constexpr std::string_view _PUSH = "push";
    static constexpr std::string_view _CLIMB = "climb";
    static constexpr std::string_view _CABLE = "cable";
    static constexpr std::string_view _THROWING = "throwing";
    static constexpr std::string_view _THROW_MINI = "throw_mini";
    static constexpr std::string_view _PYRAMID = "pyramid";
    static constexpr std::string_view _HANG = "hang";
    static constexpr std::string_view _WAIT_LADDER = "wait";
    static constexpr std::string_view _FLATTEN = "flatten";
    static constexpr std::string_view _FLATTEN2 = "flatten2";
    static constexpr std::string_view _FLY_MINI = "fly_mini";
    static constexpr std::string_view _FLY_KILL = "fly_kill";
    static constexpr std::string_view _CLIMB_HIS_BACK = "climbHisBack";
    static constexpr std::string_view _SAD = "sad";
    static constexpr std::string_view _AFRAID = "afraid";
    static constexpr std::string_view _GLAD = "glad";
    static constexpr std::string_view _BORED = "bored1";
    static constexpr std::string_view _DONTKNOW = "dontknow";
    static constexpr std::string_view _SLEEP = "sleep";
    static constexpr std::string_view _HELLO = "hello";
    static constexpr std::string_view _VICTORY = "victory";
    static constexpr std::string_view _ANGEL = "angel";
    static constexpr std::string_view _SWIM = "swim";
    static constexpr std::string_view _LEVER = "lever";
    static constexpr std::string_view _DEEP_SLEEP = "deep_sleep";
    static constexpr std::string_view _DEEP_SLEEP2 = "deep_sleep_hang";
    static constexpr std::string_view _WAKEUP = "wakeup";

    // Dispatched on the level controller, with a hero's tag as their text.
    static constexpr EventType<TextEvent> MOVE{"move"};
    static constexpr EventType<TextEvent> CLIMB{"climb"};
    static constexpr EventType<TextEvent> SPECIAL_ACTION{"specialAction"};
    static constexpr EventType<TextEvent> SPECIAL_ACTION_END{"specialActionEnd"};
    static constexpr EventType<TextEvent> ONE_SELECTED{"oneSelected"};
    /// Dispatched on the hero, and relayed to the level's scripts.
    static constexpr EventType<> EVENT_WAKING_UP{"waking_up"};

    // Set-up, states and the frame tick (character_hero.cpp).

    explicit CharacterHero(std::string_view tag);
    void createMyObject() override;

    /// The level's hero of that tag, or null.
    CharacterHero* kibbo(std::string_view tag) const;
    void tookAction(std::string_view tag, PhysicsMovie* item);

    /// The facing. Only the clip is mirrored, and a sleeper does not turn.
    double scaleX() const override { return myMC->scaleX(); }
    void setScaleX(double facing) override;

    /// A hero who is hidden this way keeps its state until it is shown again.
    bool Visible() const { return _visible; }
    void setVisible(bool on) { visible = _visible = on; }

    bool isStanding() const { return _state == _STAND; }
    bool isGoing() const { return _state == _GO; }
    bool isFlying() const { return _state == _FLY; }
    bool isPushing() const { return _state == _PUSH; }
    bool isClimbing() const { return _state == _CLIMB || _state == _CABLE; }
    bool isSpecialState() const { return isItSpecialState(_state); }
    bool isActiveState() const;
    bool isGoState() const override { return Character::isGoState() || isPushing() || isClimbing(); }
    bool canOpenSwitchs() const override;
    static bool isItSpecialState(std::string_view state);
    static bool isDeepSleep(std::string_view label) { return label == _DEEP_SLEEP || label == _DEEP_SLEEP2; }

    WorkZone* workZone = nullptr;  ///< set by the factory
    bool alone = false;            ///< never joins a group
    bool canMove = true;           ///< off: takes no command at all
    bool canMakeSpecial = true;
    bool enableMovement = true;   ///< off: neither walks nor jumps on command until an item has been taken
    bool gainExit = false;        ///< stands in the exit
    double mouseDist = 0;         ///< a sort key for whoever needs one
    Ref<DisplayObject> point_mc;  ///< from where the distance to the pointer is measured
    /// An overlay over the hero for what a special action shows, there only while the hero is selected. The end of an
    /// action empties it, and a press on it is a press on the level, as if it were not there.
    Ref<Container> specAct_mc;
    std::string start_frame;  ///< attribute: the state to begin in

    // Sounds (hero_sounds.cpp).

    /// Ends the name of the step sound; set for each level.
    static inline PerRun<std::string> stepType{"_loop"};

    static int getVividIoundNum(std::string_view tag);
    /// The request for "select", "jump", "win", "fall", "go", "action" or "end_action"; empty for any other kind.
    static std::string getSound(int soundNumber, std::string_view kind);
    static void playWinSound(int soundNumber, double x);
    static void playDeadSound(double x, std::string_view sound = {});
    void playActionSound(std::string_view kind) const { playMySound(getSound(mySoundNum, kind)); }
    void playJumpSound() const { playActionSound("jump"); }

    const int mySoundNum;

    // Selection and its marks (hero_selection.cpp).

    /// The one hero who takes commands. Selecting is refused while the world is busy.
    bool isSelected() const { return _isSelected; }
    void setSelected(bool on);
    /// Acts without its group; elements decide that.
    bool isOneSelected() const { return _isOneSelected; }
    void setOneSelected(bool on);
    /// Has been pressed, and offers its special action.
    bool isActionSelected() const { return _isActionSelected; }
    void setActionSelected(bool on);
    bool isActionSelectedAndHave() const { return _isActionSelected && kActivities > 0; }
    /// Draws this hero above the others.
    void moveForwardLayer();

    // Pointer input (hero_pointer.cpp).

    /// What a click would ask of this hero, such as "jump_up" or "go_left"; empty for nothing.
    std::string_view canMouseGoJump() const;
    /// The label of the hint at the pointer; empty for none.
    const std::string& mouseHint() const { return mouse_; }
    void setMouseHint(std::string_view label);
    void mouseDown() override;

    // Touch input (hero_touch.cpp).

    /// Frees the pointer, selects the hero and regroups around it: what hovering does in the web layout.
    void checkGroupsBeforeMove(bool select = true);
    /// Marks the finger's place in the phone layout: "go", "climb_up" or "climb_down".
    void showTouchPoint(std::string_view kind) const;

    // Walking, jumping and groups (hero_walking.cpp).

    /// Whether heroes jump by themselves, at obstacles and jump points.
    static bool autoJump();

    void go(std::optional<Point> point, bool noGroup = false) override;
    void jump(double kx = 0, double vx = 0, double vy = -1, bool special = false, bool withSound = true) override;
    void jumpSide(double direction, bool ifNoPendingJump = false, bool special = false);
    void throwMe(double vx, double vy, double power) override;
    /// Joins the record of a ground, by default its own first one. A hero who stands on nothing joins none.
    void addToGroup(HeroGroups& groups, std::optional<int> key = {});
    bool canGroupMove() const;

    std::shared_ptr<HeroGroup> myDynamicGroup;

    // Ladders and cables (hero_climbing.cpp).

    /// Takes hold, waits its turn or walks there; true when it took hold now. `isAuto`: the climbable's own grab,
    /// which a hero who is not selected need not touch. `force`: even in flight.
    bool climb(ClimbingBase* ladder, bool isAuto = false, bool force = false, bool canWalk = true);
    /// The way the hero would travel: 1 down a ladder or right along a cable, else -1.
    int getLadderVY(const ClimbingBase* ladder) const;
    double upHeight() const { return myMC->height() - radius; }

    ClimbingBase* climbLadder = nullptr;
    ClimbingBase* prevLadder = nullptr;  ///< left last; forgotten on landing
    ClimbingBase* waitLadder = nullptr;
    ClimbingBase* gotoLadder = nullptr;

    // Special actions and throwing (hero_actions.cpp).

    static PerRun<std::vector<HeroActivity>> VIVIDI_ACTIVITIES;

    /// Finds out whether the hero's action can start now. In the phone layout that takes `force`.
    void checkCurActivites(bool force = false);
    /// Starts the action that this hero offers.
    void doAct(std::string_view act);
    void stopAct();
    void beginThrowSmth(PhysicsMovie* item, const ThrowArrowParams& params);
    void stopThrowSmth(PhysicsMovie* item);

    int kActivities = 0;       ///< how many of the hero's actions are enabled
    Ref<ThrowArrow> throw_mc;  ///< while it aims

    // Moods, death and victory (hero_moods.cpp).

    /// By tag: the costume's suffix to the name of the part's own clip.
    static inline PerRun<std::map<std::string, std::string, std::less<>>> anims2_sub;

    /// Makes the clip of this part and costume anew. Its labels take precedence over the main clip's.
    void addAnimationsGamePart(bool withSound);
    bool showAnimation(std::string_view label, KibboAnim* player = nullptr) override;
    /// With `levelEnd` the hero stays that way.
    void showVictory(bool withSound = false, bool levelEnd = false);
    void die(PhysicsMovie* killer, const std::string& sound = {}) override;

    // Grounds, contacts and pushing (hero_grounds.cpp).

    /// One of the elements that the hero stands on, or null.
    PhysicsMovie* myGrounds1() const { return myGrounds.empty() ? nullptr : myGrounds.begin()->second; }
    bool myGroundsNil() const { return myGrounds.empty(); }
    /// Frames since the last ground was lost; 0 on the ground.
    int FramesFalling() const { return framesFalling; }
    /// Stays true for a few frames after the ground is lost.
    bool isOnGround() const { return _isOnGround; }
    void setOnGround(bool on);
    void addDelGround(PhysicsMovie* ground, bool add);

    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;
    bool ShouldCollide(PhysicsMovie* other, physics::Shape* otherShape, PhysicsMovie* mine) override;
    /// Whether the hero, flying with his wheel at `at`, upwards or not, would run into the shape with one of his own:
    /// `ShouldCollide` in flight, told in advance and with no effect. A platform that comes down on him stops him too.
    bool meetsInFlight(const physics::Shape& mine, const physics::Shape& other, Point at, bool rising) const;
    void wakeUp() override;

protected:
    void setEventListeners(bool on) override;
    bool cantChangeState() const override;
    bool statePreReaction() override;
    void statePostReaction() override;
    void onEF() override;
    void maybeNeedStrongSleep() override;
    void putToSleep() override;

private:
    /// A jump of the leader that a follower copies once it has walked to the spot.
    struct GroupJump {
        double kx;
        double vx;
        double vy;
        Point spot;
    };

    /// Something that the hero touched from below in the frame just gone.
    struct Hold {
        PhysicsMovie* element;
        Point normal;
    };

    /// The beginning of a touch.
    struct Press {
        Point at;
        double timeMs;
        bool onHero;
    };

    void announce(EventType<TextEvent> type);
    void track(std::string_view what) const;
    void face(bool right) { setScaleX(right ? 1 : -1); }
    void onStand();

    void updateLoops();
    void playOuch() const;

    bool actionCanBe() const { return _isSelected && (_isOneSelected || _isActionSelected); }
    static Ref<MovieClip> makeIcon(std::string_view label);
    void createMarks();
    void setCurVis();
    void showGroupKibbo();
    void setActPlateVisible(bool on);

    Point stageMouse() const;
    Point pointedPlace() const;
    Point pointerOffset() const;
    static std::string_view isMouseJump(Point offset);
    std::string_view isMouseNearKibbo(Point offset) const;
    bool beginPointerStep();
    void showPointerHint();
    void obeyClick();
    void onWorldMouseDown();
    void onWorldMouseUp();

    void listenJumpMobile(bool onHero);
    void endTouch();
    bool isDoubleTap() const;
    bool specActionMobile();
    bool obeySwipe(Point swipe);
    void finishTouch();

    std::vector<CharacterHero*> followers() const;
    void leadGroupJump(double kx, double vx, double vy);
    void gatherGroup();
    void halt();
    void makePendingJump();

    void goToLadderNow();
    bool touches(const ClimbingBase& ladder) const;
    bool isFreeLadder(const ClimbingBase* ladder) const;
    bool grabOrWait(ClimbingBase& ladder);
    void grabLadder(Ladder& ladder);
    void climbLadderStep();
    void climbCableStep();
    void jumpOffLadder(double side, double fromX);

    static const HeroActivity& activityNamed(std::string_view act);
    HeroActivity& ownActivity() const;
    bool canDo(const HeroActivity& activity) const;
    void createActionIcon();
    PhysicsMovie* getNearestSwitch(std::string_view act) const;
    void doActionNow(std::string_view act);
    void everySpecAction(bool on, std::string_view act, bool changeState = true);
    void showThrowArrow(PhysicsMovie* object, Point at, const ThrowArrowParams& params = {});
    void removeThrowArrow();
    void throwMiniNow();
    void throwMyKibbo(CharacterHero& thrower, ThrowArrow& arrow);
    void throwNow();

    static double boredomDelay();
    void onBored();
    void hello();
    void wakeFromSleep();
    void onEndAnim();
    void dieWithAnimation(PhysicsMovie& killer, std::string_view sound);
    void beCaught(PhysicsMovie& killer);
    void bounceOff(PhysicsMovie& killer);

    bool isLanding(const PhysicsMovie& ground) const;
    void landOnHolds();
    void meetWall(PhysicsMovie& wall);
    bool canPush(PhysicsMovie& body) const;
    bool meetsPlatform(PhysicsMovie& platform);
    void countFalling();
    void regainGround();
    void countPushing();
    void holdWheel(bool on);

    static inline PerRun<Watch<CharacterHero>> oneKibbo;
    static inline PerRun<Watch<CharacterHero>> activeKibbo;
    static inline PerRun<Watch<CharacterHero>> kibboNearTouchStart;
    static PerRun<std::optional<Press>> prevCommonListenJump;

    double startScaleX = 1;
    bool _visible = true;
    SoundHandle goSound;
    SoundHandle pushSound;

    bool _isSelected = false;
    bool _isOneSelected = false;
    bool _isActionSelected = false;
    Ref<MovieClip> cur_mc;        // the mark of a hero who acts alone
    Ref<MovieClip> hello_cur_mc;  // the mark of those who would follow a click
    Ref<MovieClip> onePlace_mc;
    Ref<Container> act_plate_mc;
    Ref<MovieClip> act_mc;

    std::string mouse_;
    std::optional<Press> startListenJump;
    Timer gestureTimer{0, [this] { specActionMobile(); }, Timer::ONCE};

    std::optional<GroupJump> gotoJump;
    Point climbPoint;

    Ref<KibboAnim> ani2_mc;
    Timer boredTimer{0, [this] { onBored(); }, Timer::ONCE};
    bool levelFinished = false;
    Point angelPoint;
    std::optional<double> tSound;  // of the last bounce's cry

    std::map<int, PhysicsMovie*> myGrounds;  // by `uniqueOrGroupId`
    PhysicsMovie* lastDelGround = nullptr;
    int framesFalling = 0;
    std::vector<Hold> holds;  // while it has no ground
    int framesHeldStill = 0;  // hung on holds without moving
    int framesFlying = 0;
    bool isBouncing = false;  // it lost its last ground on the way up
    bool isOnSlope = false;
    double maxPushMass;
    PhysicsMovie* pushObj = nullptr;
    int framesPushing = 0;  // since the pushed body was last touched
    PhysicsMovie* flatting_mc = nullptr;
    bool isWheelHeld = false;
};

}  // namespace kibbo
