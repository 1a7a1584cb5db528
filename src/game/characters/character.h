#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/characters/kibbo_anim.h"
#include "game/level/physics_movie.h"

namespace kibbo {

class CharUpRect;

/// How a label is played. A label without options loops.
struct AnimParams {
    bool cycled = false;
    bool stopEnd = false;
};

/// Every moving figure of a level. Its body is a rolling wheel; when its clip has the outline `up_mc`, an upright box
/// rides on the wheel. Its state is a free text that doubles as the label of the animation that it shows.
class Character : public PhysicsMovie {
public:
    static constexpr std::string_view _STAND = "stand";
    static constexpr std::string_view _GO = "go";
    static constexpr std::string_view _FLY = "fly";
    static constexpr std::string_view _FLY_DOWN = "fall";

    static constexpr AnimParams PLAY_ONCE{false, false};
    static constexpr AnimParams PLAY_AND_HOLD{false, true};

    static constexpr double firstSpeed = 6.7;  ///< the speed factor of the hero who leads a walk
    static constexpr double CHAR_DENSITY = 1;

    /// The element itself, or the owner of an upper box; else null.
    static Character* getChar(PhysicsMovie* element);

    /// Throws std::runtime_error when the tag's clip has no child `in_mc`.
    explicit Character(std::string_view tag);

    /// Empty until something sets it.
    const std::string& state() const { return _state; }
    /// Unless the state is that already or `cantChangeState` forbids it: runs `statePreReaction`, shows the state's
    /// label and runs `statePostReaction`. The hooks may set the state again; the nested change finishes first.
    void setState(std::string_view next);
    /// Whether a jump may start.
    virtual bool isGoState() const { return _state == _STAND || _state == _GO; }

    /// Plays a label on the given player, by default `ani_mc`. False when the player does not show it now.
    virtual bool showAnimation(std::string_view label, KibboAnim* player = nullptr);
    /// The player that showed the last label.
    KibboAnim* getAnimMc() const { return ani_with; }

    /// Walks to the point's x; none stops. With `noGroup` a hero leaves its group behind.
    virtual void go(std::optional<Point> point, bool noGroup = false);
    /// One push of (`vx`, `vy`) times the standard jump. A `special` jump of a hero is not copied by its group.
    virtual void jump(double kx = 0, double vx = 0, double vy = -1, bool special = false, bool withSound = true);
    /// Pixels a second that `jump` (kx, `vx`, `vy`) gives the character as it leaves.
    Point jumpVelocity(double vx, double vy) const;
    void jumpUp(double k = 1) { jump(0, 0, JUMP_VY * k); }
    double getGoSpeed() const { return speed; }

    /// Metres a second, for the wheel and the box.
    void setCharVelocity(Point to);
    /// Forgets the walk's target and puts both bodies to rest.
    void stopPhysicsGo();

    /// Plays a sound request at the character's x.
    void playMySound(std::string_view request) const;

    void createMyObject() override;
    /// Always moves the wheel, and the box with it.
    Point setPos(std::optional<Point> point = {}, std::optional<double> angle = {}, bool moveClip = true,
                 physics::Body* body = nullptr) override;
    /// Moves one body only.
    Point setPos_simple(std::optional<Point> point = {}, std::optional<double> angle = {}, bool moveClip = true,
                        physics::Body* body = nullptr);
    double myMass() const override;
    void wakeUp() override;
    void die(PhysicsMovie* killer, const std::string& sound = {}) override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

    double radius = 0;  ///< of the wheel, in pixels of the clip
    Ref<KibboAnim> ani_mc;
    physics::Body* rectBody = nullptr;
    CharUpRect* rectMovie = nullptr;

    double goVelocity = 18;  ///< times `speed`: pixels a second
    double climbVelocity = 1.5;
    double cableVelocity = 1.2;
    const double initialSpeed;
    double speed;
    Point speedVector;  ///< the direction of travel: each of x and y is -1, 0 or 1
    std::optional<Point> goPoint;
    /// Radians a second at which a belt that carries it rolls its wheel; none off a belt. Walking does not then drive
    /// the wheel against the belt, which would grip and undo the speed that the belt gives.
    std::optional<double> beltSpin;

    std::string _frame;  ///< the label last asked for, which need not be the state
    std::string prevState;
    bool killed = false;

    /// These three count when the bodies are made.
    bool staticChar = false;
    std::optional<double> ownFriction;
    std::optional<double> ownDensity;

    std::map<std::string_view, std::string_view> stateAnimationSubstitutes;  ///< holds constants only
    std::map<std::string, AnimParams, std::less<>> animParams;

protected:
    static constexpr double JUMP_VY = -1.1;

    void setEventListeners(bool on) override;

    virtual bool cantChangeState() const { return false; }
    /// False: the state stays changed, but its label is not shown and `statePostReaction` does not run.
    virtual bool statePreReaction() { return true; }
    virtual void statePostReaction() {}

    virtual void onEF();
    /// A walk has arrived.
    virtual void onCome() {}
    /// Turns the wheel for walking.
    virtual void moveMe();
    /// Runs in every frame while the character stands on the ground.
    virtual void maybeNeedStrongSleep() {}
    virtual void putToSleep();

    /// At or past the point in the direction of travel, or nearer to it than 15 px times the tolerance.
    bool isComeTo(Point point, double tolerance = 0) const;
    /// The rule of one-way platforms, for overrides of `ShouldCollide`.
    bool jumpingCharCollide(PhysicsMovie* other, physics::Shape* otherShape, PhysicsMovie* mine) const;
    /// The same rule for a character whose wheel is at `at` and who is flying upwards or not: a rising flight and the
    /// upper box pass what can be jumped through, and a lift is met from above only.
    static bool meetsOneWay(const PhysicsMovie& other, bool isUpperBox, Point at, bool rising);
    /// The bounds of the element's lowest shape in the world.
    Rect getObjBounds(PhysicsMovie* element) const;

    std::string _state;
    bool _isOnGround = false;
    Ref<MovieClip> up_mc;

private:
    void createUpperBox();

    Ref<KibboAnim> ani_with;
};

}  // namespace kibbo
