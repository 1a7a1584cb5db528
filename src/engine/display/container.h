#pragma once

#include <string_view>
#include <vector>

#include "engine/display/display_object.h"

namespace engine {

/// A display object that holds others, back to front. Child indices count from 0.
class Container : public DisplayObject {
public:
    Container() { mouseEnabled = true; }
    ~Container() override;

    /// Puts the child on top, taking it from wherever it was, and hands it back.
    template <class T>
    T* addChild(T* child) {
        addChildAt(child, numChildren());
        return child;
    }
    template <class T>
    T* addChild(const Ref<T>& child) {
        return addChild(child.get());
    }

    /// The index is clamped. For a child that is here already this only changes the order.
    void addChildAt(DisplayObject* child, int index);

    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject* child);
    void removeChildren();
    void swapChildren(DisplayObject* a, DisplayObject* b);

    /// Copy the list before a loop that adds or removes children.
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return int(children_.size()); }

    /// The children that are containers too, in order: all that a walk through the tree for clips has to visit.
    const std::vector<Container*>& innerContainers();

    /// Null beyond the ends.
    DisplayObject* childAt(int index) const;

    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject* child) const;

    /// The lowest direct child of that name, or null.
    DisplayObject* child(std::string_view childName) const;

    /// The same when it is of the given class, else null.
    template <class T>
    T* childAs(std::string_view childName) const {
        return dynamic_cast<T*>(child(childName));
    }

    /// The same when it is a clip, else null.
    MovieClip* clip(std::string_view childName) const;

    /// Whether the object is this one or lies anywhere inside it.
    bool contains(const DisplayObject* object) const;

    using DisplayObject::asContainer;
    Container* asContainer() override { return this; }
    std::optional<Rect> boundsUnder(const Matrix& transform) const override;
    bool covers(Point local) const override;

    bool mouseChildren = true;     ///< off: the container takes its children's pointer events for itself
    Watch<DisplayObject> hitArea;  ///< when set, the pointer meets this shape (hidden or not) instead of the content

protected:
    Pick pickContent(Point local) override;

private:
    static void setStage(DisplayObject& root, Stage* stage);
    static void announce(DisplayObject& root, bool joined);
    void detach(DisplayObject* child);

    std::vector<Ref<DisplayObject>> children_;
    std::vector<Container*> inner_;  ///< as `innerContainers` gives it, when `innerKnown_`
    bool innerKnown_ = false;
};

}  // namespace engine
