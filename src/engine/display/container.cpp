/*
 * Keeps both directions of the display tree in step: a container's list holds a `Ref` to each
 * child, and the child points back through plain `parent_` and `stage_`. When a subtree joins the
 * stage, `setStage` marks all of it before `announce` sends the notices; when it leaves, the
 * notices go first, while the links still stand. Bounds, hit tests and picking walk down the same
 * lists.
 */
#include "engine/display/container.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

Container::~Container() {
    // A child may outlive its container through another `Ref`, so its plain pointers are cleared
    // here. No notices are sent.
    for (DisplayObject* child : children_) {
        child->parent_ = nullptr;
        if (child->stage_) setStage(*child, nullptr);
    }
}

void Container::addChildAt(DisplayObject* child, int index) {
    if (!child) throw std::invalid_argument("no child to add");
    // `contains` is also true for the object itself, so this refuses both self-insertion and a
    // cycle through a descendant.
    if (Container* inner = child->asContainer(); inner && inner->contains(this))
        throw std::invalid_argument("a display object cannot hold itself");

    // Taking the child out of its old list may release the last other `Ref`.
    const Ref<DisplayObject> kept = child;
    // A move off the stage goes through `removeChild` for its notices; a move within the stage
    // only detaches.
    if (child->stage_ && !stage_) child->removeFromParent();
    if (child->parent_) child->parent_->detach(child);
    // The index applies after the child has been taken out: moving A to 2 in A, B, C gives B, C,
    // A.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), kept);
    innerKnown_ = false;
    child->parent_ = this;
    if (!stage_ || child->stage_) return;
    setStage(*child, stage_);
    announce(*child, true);
}

void Container::removeChild(DisplayObject* child) {
    if (!child || child->parent_ != this) return;
    if (child->stage_) announce(*child, false);
    if (child->parent_ != this) return;  // a handler of the notice has moved it
    detach(child);
    // The child can still be read after `detach`, because an object without a `Ref` is destroyed
    // only when a dispatch ends.
    if (child->stage_) setStage(*child, nullptr);
}

void Container::removeChildren() {
    while (!children_.empty()) removeChild(children_.back());
}

void Container::swapChildren(DisplayObject* a, DisplayObject* b) {
    const int indexA = childIndex(a), indexB = childIndex(b);
    if (indexA >= 0 && indexB >= 0) std::swap(children_[indexA], children_[indexB]);
    innerKnown_ = false;
}

const std::vector<Container*>& Container::innerContainers() {
    // Rebuilt on demand after an insertion, a detachment or a swap has cleared the flag.
    if (!std::exchange(innerKnown_, true)) {
        inner_.clear();
        for (DisplayObject* child : children_)
            if (Container* inner = child->asContainer()) inner_.push_back(inner);
    }
    return inner_;
}

DisplayObject* Container::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

int Container::childIndex(const DisplayObject* child) const {
    const auto found = std::find(children_.begin(), children_.end(), child);
    return found == children_.end() ? -1 : int(found - children_.begin());
}

DisplayObject* Container::child(std::string_view childName) const {
    for (DisplayObject* child : children_) {
        if (child->name == childName) return child;
    }
    return nullptr;
}

MovieClip* Container::clip(std::string_view childName) const {
    DisplayObject* found = child(childName);
    return found ? found->asClip() : nullptr;
}

bool Container::contains(const DisplayObject* object) const {
    while (object && object != this) object = object->parent_;
    return object != nullptr;
}

std::optional<Rect> Container::boundsUnder(const Matrix& transform) const {
    std::optional<Rect> bounds;
    for (const DisplayObject* child : children_) {
        if (child->decorative) continue;
        if (const std::optional<Rect> part = child->boundsUnder(transform * child->matrix()))
            bounds = bounds ? bounds->united(*part) : *part;
    }
    return bounds;
}

bool Container::covers(Point local) const {
    return std::any_of(children_.begin(), children_.end(), [local](const DisplayObject* child) {
        if (child->decorative || child->isMask_) return false;
        const std::optional<Point> point = child->fromParent(local);
        return point && child->covers(*point) && child->showsAt(*point);
    });
}

// Goes from front to back and returns the first child that yields a target. Covered content
// without a target only marks the container as covered, so a button behind a plain drawing still
// wins. A `hitArea` replaces that coverage, but children can still be targets unless
// `mouseChildren` is off.
DisplayObject::Pick Container::pickContent(Point local) {
    Pick result{nullptr, hitArea && hitArea->hitTestPoint(localToGlobal(local), true)};
    for (int i = numChildren() - 1; i >= 0; --i) {
        if (!mouseChildren && (hitArea || result.covered)) break;
        const Pick inner = children_[i]->pick(local);
        if (inner.target && mouseChildren) return inner;
        result.covered = result.covered || (inner.covered && !hitArea);
    }
    if (result.covered && mouseEnabled) result.target = this;
    return result;
}

void Container::setStage(DisplayObject& root, Stage* stage) {
    root.stage_ = stage;
    // Cleared so that the next `announce` on joining reaches every object of the subtree.
    root.announced_ = false;
    if (Container* container = root.asContainer()) {
        for (DisplayObject* child : container->children_) setStage(*child, stage);
    }
}

void Container::announce(DisplayObject& root, bool joined) {
    if (root.stage_ && root.announced_ != joined) {
        // Set before the handlers run, so that a nested call does not send the same notice twice.
        root.announced_ = joined;
        joined ? root.onAddedToStage() : root.onRemovedFromStage();
        root.dispatchEvent(joined ? ADDED_TO_STAGE : REMOVED_FROM_STAGE);
    }
    if (Container* container = root.asContainer()) {
        // Handlers may change the list, so the loop runs over a copy, whose `Ref`s keep the
        // children, and skips those that have left.
        for (DisplayObject* child : std::vector(container->children_)) {
            if (child->parent_ == container) announce(*child, joined);
        }
    }
}

// The child must be in the list. Its `stage_` is left for the caller to settle.
void Container::detach(DisplayObject* child) {
    children_.erase(children_.begin() + childIndex(child));
    innerKnown_ = false;
    child->parent_ = nullptr;
}

}  // namespace engine
