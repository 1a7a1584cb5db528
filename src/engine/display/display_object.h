#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/display/colour.h"
#include "engine/display/input_events.h"

namespace engine {

class Container;
class MovieClip;
class Stage;

/// Sent to every object of a subtree, parents first, when it joins the stage and (still attached) when it leaves.
/// Moving an object from one place on the stage to another sends neither.
inline constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
inline constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};

/// A node of the display tree. Its parent owns it. Positions are pixels of the parent, angles degrees clockwise.
/// Once code sets the position, scale, rotation or alpha of a timeline's child, the timeline no longer moves it.
class DisplayObject : public EventDispatcher {
public:
    Container* parent() const { return parent_; }

    /// Null while the object is not on the stage.
    Stage* stage() const { return stage_; }

    void removeFromParent();

    virtual Container* asContainer() { return nullptr; }
    const Container* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }
    virtual MovieClip* asClip() { return nullptr; }

    double x() const { return pose_.x; }
    double y() const { return pose_.y; }
    Point position() const { return {pose_.x, pose_.y}; }
    virtual double scaleX() const { return pose_.scaleX; }
    double scaleY() const { return pose_.scaleY; }
    double rotation() const { return pose_.rotation; }
    double alpha() const { return pose_.alpha; }

    /// A value that is not a finite number is ignored.
    void setX(double value) { change(pose_.x, value); }
    void setY(double value) { change(pose_.y, value); }
    void setPosition(Point to);
    virtual void setScaleX(double value) { change(pose_.scaleX, value); }
    void setScaleY(double value) { change(pose_.scaleY, value); }
    void setScale(double both);
    /// Brought into -180 to 180.
    void setRotation(double degrees);
    void setAlpha(double value) { change(pose_.alpha, value); }

    /// From the object's coordinates to its parent's.
    const Matrix& matrix() const;

    /// From the object's coordinates to the stage's (off the stage: to those above its topmost ancestor).
    Matrix globalMatrix() const;
    Point localToGlobal(Point local = {}) const { return globalMatrix().apply(local); }
    Point globalToLocal(Point global) const;

    /// The pointer, in the object's own coordinates.
    Point mouse() const;

    /// The bounds in the coordinates of `space` (null: the stage's). Hidden children count, decorative ones do not.
    /// An object that holds no drawing has an empty rectangle at its origin.
    Rect getBounds(const DisplayObject* space) const;

    /// The size of the bounds in the parent. Setting it changes the scale of an object that is not rotated.
    double width() const { return boundsUnder(matrix()).value_or(Rect{}).width; }
    double height() const { return boundsUnder(matrix()).value_or(Rect{}).height; }
    void setWidth(double value);
    void setHeight(double value);

    /// Whether the two objects' bounds overlap on the stage.
    bool hitTestObject(const DisplayObject* other) const;

    /// Whether a stage point lies in the bounds or, with `shape`, on what is drawn; hidden or not.
    bool hitTestPoint(Point global, bool shape = false) const;

    /// The bounds of the content after a transform; none without content.
    virtual std::optional<Rect> boundsUnder(const Matrix& transform) const = 0;

    /// Whether the content covers a point of the object's own coordinates.
    virtual bool covers(Point local) const = 0;

    /// The object shows, and takes the pointer, only inside the mask's shape. The mask itself is not drawn.
    DisplayObject* mask() const { return mask_; }
    void setMask(DisplayObject* mask);
    bool isMask() const { return isMask_; }

    /// The pointer is a hand over an object in button mode and over its children, unless `useHandCursor` is off.
    bool buttonMode() const { return buttonMode_; }
    virtual void setButtonMode(bool on) { buttonMode_ = on; }

    std::string name;
    bool visible = true;
    bool decorative = false;     ///< left out of its parent's bounds and hit tests
    bool cacheAsBitmap = false;  ///< a hint that the content seldom changes
    bool mouseEnabled = false;   ///< it can be the target of pointer events; on for containers and text
    bool doubleClickEnabled = false;
    bool useHandCursor = true;
    ColourTransform colourTransform;
    std::vector<Filter> filters;

protected:
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    /// What a point of the object's own coordinates meets. Content that takes no pointer input gives way to any
    /// sibling behind it that does, and otherwise counts as its parent's.
    struct Pick {
        DisplayObject* target = nullptr;
        bool covered = false;
    };
    virtual Pick pickContent(Point local);

    /// Whether the object's mask, if any, lets a point of its own coordinates show.
    bool showsAt(Point local) const;

    EventDispatcher* eventParent() const override;

private:
    friend class Container;
    friend class MovieClip;
    friend class Stage;

    struct Pose {
        double x = 0;
        double y = 0;
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
        double skew = 0;
        double alpha = 1;
        Point pivot;
    };

    void change(double& field, double value);
    void setPose(const Pose& pose);
    std::optional<Point> fromParent(Point point) const;
    Pick pick(Point inParent);

    Pose pose_;
    mutable std::optional<Matrix> matrix_;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
    Watch<DisplayObject> mask_;
    bool isMask_ = false;
    bool buttonMode_ = false;
    bool announced_ = false;  // has had its notice of joining the stage
    bool posedByCode_ = false;
};

}  // namespace engine
