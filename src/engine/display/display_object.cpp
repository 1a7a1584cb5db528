/*
 * Turns an object's pose into a cached matrix and answers questions of place, bounds and hits with
 * it. Setters and `setPose` drop the cache, and `matrix` rebuilds it on the next request. Global
 * results multiply the matrices up the parent chain; points go the other way through inverses,
 * which do not exist for an object scaled to zero.
 */
#include "engine/display/display_object.h"

#include "engine/display/stage.h"
#include "engine/runtime.h"

namespace engine {

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void DisplayObject::setPosition(Point to) {
    setX(to.x);
    setY(to.y);
}

void DisplayObject::setScale(double both) {
    setScaleX(both);
    setScaleY(both);
}

void DisplayObject::setRotation(double degrees) {
    // 270 becomes -90, for example.
    change(pose_.rotation, std::remainder(degrees, 360));
}

void DisplayObject::change(double& field, double value) {
    if (!std::isfinite(value)) return;
    field = value;
    // Only changes made by code pass through here; `setPose` leaves the flag alone.
    posedByCode_ = true;
    matrix_.reset();
}

void DisplayObject::setPose(const Pose& pose) {
    pose_ = pose;
    matrix_.reset();
}

const Matrix& DisplayObject::matrix() const {
    if (!matrix_) {
        Matrix m = Matrix::scaling(pose_.scaleX, pose_.scaleY);
        if (pose_.skew != 0) m.c = std::tan(toRadians(pose_.skew)) * m.d;
        if (pose_.rotation != 0) {
            const double cos = std::cos(toRadians(pose_.rotation)), sin = std::sin(toRadians(pose_.rotation));
            m = Matrix{cos, sin, -sin, cos} * m;
        }
        // Shifts the origin so that the pivot stays put. With position 0, pivot x 10 and scale 2,
        // the origin is 0 + 10 - 20 = -10, and the pivot still lands on 2 x 10 - 10 = 10.
        const Point origin = position() + pose_.pivot - m.apply(pose_.pivot);
        m.tx = origin.x;
        m.ty = origin.y;
        matrix_ = m;
    }
    return *matrix_;
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ ? parent_->globalMatrix() * matrix() : matrix();
}

Point DisplayObject::globalToLocal(Point global) const {
    const std::optional<Matrix> inverse = globalMatrix().inverted();
    return inverse ? inverse->apply(global) : Point{};
}

Point DisplayObject::mouse() const {
    return globalToLocal(runtime().stage().pointer());
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix transform;
    const DisplayObject* ancestor = this;
    for (; ancestor && ancestor != space; ancestor = ancestor->parent_) transform = ancestor->matrix() * transform;
    // The walk passed the root without meeting `space`, so `transform` now leads to global
    // coordinates and has to be brought back into `space`. A null `space` ends the walk as a match
    // and keeps them global.
    if (ancestor != space) transform = space->globalMatrix().inverted().value_or(Matrix{}) * transform;
    return boundsUnder(transform).value_or(Rect{transform.tx, transform.ty});
}

void DisplayObject::setWidth(double value) {
    // Bounds in the object's own space leave out its scale: content 50 wide set to 100 gets scale
    // 2. An empty width gives no finite quotient, which `change` ignores.
    setScaleX(value / getBounds(this).width);
}

void DisplayObject::setHeight(double value) {
    setScaleY(value / getBounds(this).height);
}

bool DisplayObject::hitTestObject(const DisplayObject* other) const {
    return getBounds(nullptr).intersects(other->getBounds(nullptr));
}

bool DisplayObject::hitTestPoint(Point global, bool shape) const {
    const Matrix transform = globalMatrix();
    if (!shape) {
        const std::optional<Rect> bounds = boundsUnder(transform);
        return bounds && bounds->contains(global);
    }
    const std::optional<Matrix> inverse = transform.inverted();
    // The point must pass the object's own mask as well as meet its content.
    return inverse && showsAt(inverse->apply(global)) && covers(inverse->apply(global));
}

void DisplayObject::setMask(DisplayObject* mask) {
    if (mask_) mask_->isMask_ = false;
    mask_ = mask;
    if (mask) mask->isMask_ = true;
}

bool DisplayObject::showsAt(Point local) const {
    // The mask is only watched, not kept: once it is destroyed, the object shows whole again.
    return !mask_ || mask_->hitTestPoint(localToGlobal(local), true);
}

std::optional<Point> DisplayObject::fromParent(Point point) const {
    const std::optional<Matrix> inverse = matrix().inverted();
    if (!inverse) return std::nullopt;
    return inverse->apply(point);
}

DisplayObject::Pick DisplayObject::pickContent(Point local) {
    if (!covers(local)) return {};
    // Covered without a target tells the container to look further back and, failing that, to take
    // the point itself.
    return {mouseEnabled ? this : nullptr, true};
}

DisplayObject::Pick DisplayObject::pick(Point inParent) {
    if (!visible || decorative || isMask_) return {};
    const std::optional<Point> local = fromParent(inParent);
    // An object that cannot be inverted, such as one with a scale of 0, meets no pointer.
    return local && showsAt(*local) ? pickContent(*local) : Pick{};
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

}  // namespace engine
