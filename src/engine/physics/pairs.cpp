/*
 * Keeps a table of shape pairs whose boxes overlap, decides which may collide, and answers Box2D's
 * callbacks from it. Refresh records the start poses, drops and finds pairs, and renews their
 * touches; takeReports then compares these with the points last reported. During the solve
 * ShouldCollide and PreSolve only read the table, so a contact without a recorded touch is not
 * solved. After the solve discover runs again, with the start poses still in place, to add pairs
 * that met on the way.
 */
#include "engine/physics/pairs.h"

#include <utility>

#include "engine/physics/touches.h"

namespace engine::physics {
namespace {

bool bitsMeet(Filter a, Filter b) {
    if (a.group != 0 && a.group == b.group) return a.group > 0;
    // Both directions must agree: category 2 with mask 1 against category 1 with mask 4 fails, as
    // 1 & 1 is set but 4 & 2 is not.
    return (a.mask & b.category) != 0 && (b.mask & a.category) != 0;
}

bool inPlayTogether(const ShapeState& a, const ShapeState& b) {
    return !a.removed() && !b.removed() && a.body != b.body && !a.body->isFrozen() && !b.body->isFrozen() &&
           !a.body->isJoinedTo(*b.body);
}

void decide(Pair& pair, const ContactFilter& filter) {
    ShapeState &a = *pair.shapes[0], &b = *pair.shapes[1];
    // The counts only rise, so a refilter of either shape changes the sum, and the initial -1
    // matches no sum. A pair out of play stays undecided until it is back.
    if (pair.decidedAt == a.refilterCount + b.refilterCount || !inPlayTogether(a, b)) return;
    pair.decidedAt = a.refilterCount + b.refilterCount;
    const bool collides = bitsMeet(a.filter, b.filter) && (!filter || filter(*a.self, *b.self));
    if (std::exchange(pair.collides, collides) != collides) b.refilterPieces();
}

/// A body that was itself placed is left asleep: that is how a climber hangs in the air.
void disturb(BodyState& body) {
    if (!body.placed) body.self->wakeUp();
}

std::vector<Pair::Known> pointsOf(const Pair& pair) {
    std::vector<Pair::Known> points;
    for (const Touch& touch : pair.touches) {
        for (int i = 0; !touch.seam && i < touch.manifold.pointCount; ++i) {
            points.push_back({touch.pieces,
                              touch.manifold.points[i].id.key,
                              {pair.shapes[0]->self, pair.shapes[1]->self, fromNative(touch.world.points[i]),
                               fromNative(touch.world.normal)}});
        }
    }
    return points;
}

// Matches by pieces and feature, not by position, so a point that slides along stays the same
// point.
bool isAmong(const Pair::Known& point, const std::vector<Pair::Known>& points) {
    return std::any_of(points.begin(), points.end(), [&](const Pair::Known& other) {
        return other.pieces == point.pieces && other.feature == point.feature;
    });
}

size_t indexOf(b2Fixture* piece) {
    const auto& pieces = ShapeState::of(*piece).pieces;
    return std::find(pieces.begin(), pieces.end(), piece) - pieces.begin();
}

}  // namespace

bool Pair::touching() const {
    return std::any_of(touches.begin(), touches.end(), [](const Touch& touch) { return !touch.seam; });
}

const Touch* Pair::touchOf(std::array<size_t, 2> pieces) const {
    for (const Touch& touch : touches)
        if (touch.pieces == pieces) return &touch;
    return nullptr;
}

void Pairs::refresh(const std::vector<ShapeState*>& shapes, const ContactFilter& filter) {
    // With start and pose equal, discover below tests the present boxes only; after the solve they
    // differ, and it covers the way between.
    for (ShapeState* shape : shapes) shape->body->start = shape->body->pose();
    dropParted();
    discover(shapes, filter);

    for (auto& [key, pair] : table_) {
        BodyState &a = *pair.shapes[0]->body, &b = *pair.shapes[1]->body;
        const bool touched = !pair.touches.empty();
        pair.touches.clear();
        if (pair.collides && inPlayTogether(*pair.shapes[0], *pair.shapes[1])) findTouches(pair);
        const bool touches = !pair.touches.empty();
        const bool shoved = (a.placed && a.isStatic()) || (b.placed && b.isStatic());
        // Losing the touch wakes both bodies, as a support may be gone. While they touch, only a
        // static body that was placed does so.
        if (touches ? shoved : touched) {
            disturb(a);
            disturb(b);
        }
    }
    markSeams(table_);

    // One who fell asleep just past a seam has lost its old contact, and must wake to hear of the new one.
    for (auto& [key, pair] : table_) {
        if (pair.known.empty() || pair.touching()) continue;
        for (ShapeState* shape : pair.shapes) disturb(*shape->body);
    }
}

void Pairs::dropParted() {
    for (auto entry = table_.begin(); entry != table_.end();) {
        const Pair& pair = entry->second;
        ShapeState &a = *pair.shapes[0], &b = *pair.shapes[1];
        if (inPlayTogether(a, b) && b2TestOverlap(a.boundsAt(a.body->pose()), b.boundsAt(b.body->pose()))) {
            ++entry;
            continue;
        }
        // The entry is about to go, so its known points must be reported now; if the shapes meet
        // again, their points start as Added.
        for (const Pair::Known& known : pair.known) reportRemoved(known.point);
        if (!pair.touches.empty()) {
            disturb(*a.body);
            disturb(*b.body);
        }
        // Refilter only flags the contacts. Box2D asks ShouldCollide later, when this pair has
        // left the table.
        if (pair.collides) b.refilterPieces();
        entry = table_.erase(entry);
    }
}

void Pairs::discover(const std::vector<ShapeState*>& shapes, const ContactFilter& filter) {
    std::vector<b2AABB> boxes;
    for (const ShapeState* shape : shapes) {
        boxes.push_back(shape->boundsAt(shape->body->pose()));
        if (shape->body->start != shape->body->pose()) boxes.back().Combine(shape->boundsAt(shape->body->start));
    }
    // A level has few dynamic shapes, so each is simply tried against all the others.
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i]->body->isStatic()) continue;
        for (size_t j = 0; j < shapes.size(); ++j) {
            if (!b2TestOverlap(boxes[i], boxes[j]) || !inPlayTogether(*shapes[i], *shapes[j])) continue;
            ShapeState *older = shapes[i], *newer = shapes[j];
            if (older->id > newer->id) std::swap(older, newer);
            // Two dynamic shapes come by here twice, but the ordered key leads both times to one
            // entry, and an existing entry keeps its touches and known points.
            table_[{older->id, newer->id}].shapes = {older, newer};
        }
    }
    for (auto& [key, pair] : table_) decide(pair, filter);
}

std::vector<ContactPoint> Pairs::takeReports() {
    std::vector<ContactPoint> present;
    for (auto& [key, pair] : table_) {
        const bool active = pair.shapes[0]->body->isActive() || pair.shapes[1]->body->isActive();
        std::vector<Pair::Known> points = pointsOf(pair);
        // If A and B were known and B and C are there now, A is Removed, B Persisting and C Added.
        for (const Pair::Known& known : pair.known)
            if (!isAmong(known, points)) reportRemoved(known.point);
        if (active) {
            for (Pair::Known& now : points) {
                now.point.phase = isAmong(now, pair.known) ? ContactPhase::Persisting : ContactPhase::Added;
                present.push_back(now.point);
            }
        } else {
            // With neither body active no point is reported as present, and a new one is not
            // remembered either, so it still comes as Added once one of them is active.
            std::erase_if(points, [&known = pair.known](const Pair::Known& now) { return !isAmong(now, known); });
        }
        pair.known = std::move(points);
    }
    reports_.insert(reports_.end(), present.begin(), present.end());
    return std::exchange(reports_, {});
}

void Pairs::reportRemoved(ContactPoint point) {
    point.phase = ContactPhase::Removed;
    reports_.push_back(point);
}

const Pair* Pairs::find(const ShapeState& a, const ShapeState& b) const {
    const auto found = table_.find({std::min(a.id, b.id), std::max(a.id, b.id)});
    return found == table_.end() ? nullptr : &found->second;
}

bool Pairs::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Pair* pair = find(ShapeState::of(*a), ShapeState::of(*b));
    return pair && pair->collides;
}

void Pairs::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture *older = contact->GetFixtureA(), *newer = contact->GetFixtureB();
    if (ShapeState::of(*older).id > ShapeState::of(*newer).id) std::swap(older, newer);
    const ShapeState &a = ShapeState::of(*older), &b = ShapeState::of(*newer);
    const Pair* pair = find(a, b);
    const Touch* touch = pair ? pair->touchOf({indexOf(older), indexOf(newer)}) : nullptr;
    // A contact that arises during the solve has no touch yet and stays disabled until a refresh
    // has found it.
    contact->SetEnabled(touch && !touch->seam);
    contact->SetFriction(static_cast<float>(std::sqrt(a.material.friction * b.material.friction)));
    contact->SetRestitution(static_cast<float>(std::max(a.material.restitution, b.material.restitution)));
}

}  // namespace engine::physics
