#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "game/frame/base.h"
#include "game/level/attribute_list.h"
#include "game/level/contacts.h"
#include "game/level/game_settings.h"

namespace kibbo {

class PhysicsSwitcher;
class PhysicsWorld;
class WorkZone;

/// The kind that an element counts as in lookups and collision rules. It is not inheritance: a subclass has a family
/// of its own unless it says otherwise.
using Family = std::type_index;

inline constexpr double PIXELS_PER_METRE = 32;

/// Anything that is placed in a level: one library clip and, once the level is complete, one body, built from the
/// shapes drawn in that clip. It lives as long as its attempt, so partners keep plain pointers to it.
///
/// Its life: constructor, `initMe`, `setEventListeners(true)`, attributes, `lateInit`, `createMyObject`,
/// `afterInitAllObjs`, play, `setEventListeners(false)`. One that is made during play gets no `lateInit`.
class PhysicsMovie : public Base {
public:
    /// Dispatched on the element once its body has left the world.
    static constexpr EventType<> REMOVED_PHYSICS{"removed_physics"};

    /// x, y, scaleX, scaleY and rotation, with which nearly every attribute list begins.
    static constexpr int TRANSFORM_ATTRIBUTES = 5;

    struct CollisionBits {
        GameSettings::Bits category;
        GameSettings::Bits mask;
    };
    static constexpr GameSettings::Bits waterMyBits = GameSettings::BITS_WATER;
    static constexpr GameSettings::Bits waterMaskBits = GameSettings::BITS_MAIN ^ GameSettings::BITS_WATER;

    /// Makes the tag's clip. With an empty tag the maker supplies `myMC` before the element reaches the stage.
    explicit PhysicsMovie(std::string_view tag);

    // What it is.

    Family classGeneral() const { return family_.value_or(typeid(*this)); }
    void setClassGeneral(Family family) { family_ = family; }
    template <class T>
    void setClassGeneral() {
        family_ = typeid(T);
    }
    template <class T>
    bool isFamily() const {
        return classGeneral() == typeid(T);
    }

    const std::string& getMyClass() const { return classS; }
    int uniqueId() const { return uniqueId_; }

    /// The key under which a hero knows it as a ground: the blocks of one ground group share it.
    int uniqueOrGroupId() const { return myGroundGroup.value_or(uniqueId_); }

    WorkZone* getWZ() const;

    // The steps of its life, which the world drives.

    virtual void initMe();
    /// Without a record it reads the last one again.
    void setObjectInfo(const ElementRecord* record = nullptr);
    virtual void lateInit();
    /// Builds the body. Set density, friction and bits before calling the base's.
    virtual void createMyObject();
    virtual void afterInitAllObjs() {}
    /// Every frame, after the world has moved the element to its body's position (given in metres).
    virtual void setPositionSpecial(Point /*bodyPosition*/) {}

    // What others do to it.

    /// The signal of a switch (null when a device or a script sends it). The receiver decides what on and off mean.
    virtual void contactMySwitch(bool /*on*/, PhysicsSwitcher* /*switcher*/) {}
    /// Inside the physics step, for each point and step, once `setContactListeners` is on. The normal points from the
    /// other element to this one.
    virtual void onContactMe(PhysicsMovie* /*other*/, EventAddContact& /*contact*/, bool /*isAdd*/) {}
    /// A character has received a contact with this element; the event is as the character saw it.
    virtual void onContactChar(PhysicsMovie* /*character*/, EventAddContact& /*contact*/, bool /*isAdd*/) {}
    /// The veto of the collision filter, asked only of the families that it names. `mine` is the part that was asked.
    virtual bool ShouldCollide(PhysicsMovie* /*other*/, physics::Shape* /*otherShape*/, PhysicsMovie* /*mine*/) {
        return true;
    }
    virtual void die(PhysicsMovie* /*killer*/, const std::string& /*how*/ = {}) {}
    virtual bool canOpenSwitchs() const { return true; }
    /// A press on the element in play. Unless overridden it counts as a press on the level.
    virtual void mouseDown();

    // Its look and the pointer.

    /// Makes the clip transparent in play, for elements that are only a shape.
    virtual void hideInReality(bool show = false);
    void setMouseEnbl(bool on);
    void setButtonMode(bool on) override;
    void showTipClick(Point at);
    void hideTipClick();
    /// Phone layout: enlarges the clip while a finger is on it.
    void scaleOnClick(bool on, double factor = 1.5);
    /// Phone layout: enlarges the hit clip (by default the clip's `hit_mc`).
    void increaseHitzone(double kx = 1, double ky = 1, DisplayObject* hitClip = nullptr);
    /// Shows the hints that share its id.
    void appearPairTips();
    void playSoundHere(std::string_view request);

    Point globalPoint() const { return localToGlobal(); }
    double globalX() const { return globalPoint().x; }
    double globalY() const { return globalPoint().y; }
    double getCenterGraphicsX() const { return getBounds(parent()).centre().x; }

    /// A registered timer stops while the game stands still, and starts again (even if it was stopped) when it runs.
    void setRepeatingTimer(Timer& timer, bool on);

    // Its body.

    Point getPos() const { return aBody->position(); }             ///< metres
    Point getPosW() const { return getPos() * PIXELS_PER_METRE; }  ///< pixels
    /// Moves a body (by default `aBody`) to a point in pixels and an angle in radians; what is not given stays.
    /// Gives the position in metres.
    virtual Point setPos(std::optional<Point> point = {}, std::optional<double> angle = {}, bool moveClip = true,
                         physics::Body* body = nullptr);
    virtual double myMass() const { return aBody->mass(); }
    Point velocity() const { return aBody->linearVelocity(); }  ///< metres a second
    virtual void setVelocity(Point value) { aBody->setLinearVelocity(value); }
    virtual void applyForce(Point force, Point at) { aBody->applyForce(force, at); }
    /// Stops it, then pushes it along (dx, dy) for one step, with the same effect whatever its mass.
    virtual void throwMe(double dx, double dy, double k);
    virtual void wakeUp();
    void stopPhysics();
    /// Takes a density of the physics engine, fifty times what `myDensity` in a level stands for. 0 makes it static.
    void changeDensity(double density);
    void setStatic(bool on) { aBody->setStatic(on); }

    /// The first shape clip; the element itself before it has a body; null for a body without shapes.
    DisplayObject* lowestShape();

    void setContactListeners(bool on);
    void setAllMyBits(bool refilter) { setAllMyBitsB2(myShapes, refilter); }
    void setAllMyBitsB2(const std::vector<physics::Shape*>& shapes, bool refilter);
    /// Other bits for a while. Those that are set while earlier ones are on are ignored.
    void setTempBits(bool on, CollisionBits bits = {});
    /// Asked by water. An element that cannot swim sinks from now on through all but plain bodies.
    bool swimIfCan();

    /// Pins the body to the world at a point in pixels (by default its own position); a speed drives it round.
    physics::Body* createPin(std::optional<Point> point = {}, double motorSpeed = 0);
    void removePin();

    /// Takes the element out of play 1 ms from now, by parking its body outside the world.
    void removeMovie() { removalTimer_.restart(); }
    /// The same, but the picture stays where it is.
    virtual void removeOnlyPhysics();

    // The level editor.

    virtual void makeEditable();
    /// None for an element that is not to be written just now.
    virtual std::optional<ElementRecord> getObjectInfo();
    bool addMeInXml() const { return myAddMeInXml; }
    std::string valueProp(std::string_view attribute) const { return objInfoParams.valueOf(attribute); }

    std::string classS;  ///< the tag
    Ref<MovieClip> myMC;
    std::optional<int> id;  ///< elements with the same are partners
    AttributeList objInfoParams;
    int startIndexForPanel = 6;  ///< the first attribute that the editor lists as text
    bool myAddMeInXml = true;

    physics::Body* aBody = nullptr;
    std::vector<physics::Shape*> myShapes;
    std::vector<Ref<DisplayObject>> myShapeMcs;
    double myDensity = 0;  ///< 0 is static; set to 0 again when the element reaches the stage
    std::optional<double> myFriction;
    std::optional<double> myRestitution;
    double myAngularDamping = 3;
    bool myFixedRotation = false;
    GameSettings::Bits collideMyBits = GameSettings::BITS_MAIN;
    GameSettings::Bits collideMaskBits = GameSettings::BITS_NOT_WATER_MASK;
    physics::Body* pinBody = nullptr;
    physics::Joint* pinJoint = nullptr;

    bool tryJump = true;             ///< a hero who cannot push it jumps over it
    bool pushMe = true;              ///< heroes may push it
    bool jumpingThrough = true;      ///< a character that rises from below passes through it
    bool canSwimInWater = false;     ///< it floats
    bool dontRotateMyMovie = false;  ///< the picture takes the body's position but not its angle
    bool hiddenInReality = false;
    bool isContactSwitches = false;  ///< it arms the switches that it touches
    bool isScaleOnClick = true;
    bool checkButtonModeChanges = true;
    double canBeThrown = 0;         ///< the strength with which a hero throws it; 0: not at all
    std::string charKillAnimation;  ///< what a hero shows when this kills it; empty: the hero's own death
    std::optional<int> myGroundGroup;
    Ref<DisplayObject> switcher_contact_mc;  ///< what switches test for overlap with it

protected:
    enum class ShapeKind { byClassName, circle, box };

    void setEventListeners(bool on) override;

    /// A body of the container's shape children, or of one child alone, with the element's material and bits.
    physics::Body* createBody(Container* container, DisplayObject* onlyChild = nullptr,
                              ShapeKind kind = ShapeKind::byClassName);
    /// The anchor is in metres.
    void createPinJoint_(std::optional<Point> anchor = {});

    /// The removal step.
    virtual void onTimerDeleteShapes();
    void sayRemovePhysics() { dispatchEvent(REMOVED_PHYSICS); }

    virtual void onMDown();
    virtual void onActiveApp(bool active);

    /// While on, the pointer over the dispatcher makes this element the world's `objectUnderMouse`.
    void addRemOverOutSetter(EventDispatcher* dispatcher, bool on);
    virtual void onMOverOutSet(MouseEvent& event);

    PhysicsWorld* const physWorld;

private:
    physics::Shape* addShape(physics::Body& body, DisplayObject& child, ShapeKind kind) const;
    void onContactSmthInWorld(EventAddContact& contact);

    std::optional<Family> family_;
    int uniqueId_ = -1;
    int startFrame_ = 1;
    std::optional<ElementRecord> record_;
    Ref<MovieClip> tipClick_mc;
    std::optional<Point> nominalScale_;
    std::optional<CollisionBits> previousBits_;
    bool sinking_ = false;  // water has let it through, and the level text leaves it out
    double pinMotorSpeed_ = 0;
    std::vector<Watch<Timer>> repeatingTimers;
    Timer removalTimer_{1, [this] { onTimerDeleteShapes(); }, Timer::ONCE};
};

/// What the world and the editor call any element.
using LevelElement = PhysicsMovie;

}  // namespace kibbo
