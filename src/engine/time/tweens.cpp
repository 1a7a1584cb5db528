/*
 * Moves properties of display objects towards their goals as the runtime's frames pass. Adding a
 * tween first takes the properties it claims away from earlier tweens of the same target; update
 * then shows those whose delay is over. An emptied target marks a tween as finished, and only
 * update sweeps such entries out, so handlers may add or remove tweens while it runs.
 */
#include "engine/time/tweens.h"

#include <algorithm>
#include <array>

#include "engine/display/display_object.h"
#include "engine/runtime.h"

namespace engine {
namespace {

struct Property {
    std::optional<double> Tween::*goal;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr std::array PROPERTIES{
    Property{&Tween::x, &DisplayObject::x, &DisplayObject::setX},
    Property{&Tween::y, &DisplayObject::y, &DisplayObject::setY},
    Property{&Tween::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    Property{&Tween::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    Property{&Tween::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    Property{&Tween::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
};

}  // namespace

struct Tweens::Running {
    Life owner;
    Watch<DisplayObject> target;  // emptied when the tween ends
    Tween tween;
    double startMs;
    std::optional<std::array<double, PROPERTIES.size()>> from;

    bool alive() const { return target && !owner.expired(); }

    // A tween of x and alpha that meets a later one of x keeps alpha; one of x alone ends without
    // calling onComplete. `lost` spares a tween that never had a goal, such as a mere delay before
    // its onComplete.
    void yieldTo(const Tween& later) {
        bool lost = false, left = false;
        for (const Property& property : PROPERTIES) {
            if (later.*property.goal && tween.*property.goal) {
                (tween.*property.goal).reset();
                lost = true;
            }
            left = left || tween.*property.goal;
        }
        if (lost && !left) target = nullptr;
    }

    void show(double nowMs) {
        // Starting values are read at the first showing, not when the tween is added, so a delayed
        // tween sets out from wherever the target is by then.
        if (!from) {
            from.emplace();
            for (std::size_t i = 0; i < PROPERTIES.size(); ++i) (*from)[i] = (*target.*PROPERTIES[i].get)();
        }
        // A 2 second tween that started at 1000 has t = 0.25 at 1500. Without a duration it
        // completes at once; a late frame may push t past 1, which ease caps.
        const double t = tween.seconds > 0 ? (nowMs - startMs) / (tween.seconds * 1000) : 1;
        const double share = ease(tween.easing, t);
        // Weighing both ends lands exactly on the goal at share 1, and a share above 1 carries the
        // value beyond it.
        for (std::size_t i = 0; i < PROPERTIES.size(); ++i) {
            if (const auto goal = tween.*PROPERTIES[i].goal)
                (*target.*PROPERTIES[i].set)((*from)[i] * (1 - share) + *goal * share);
        }
        if (t < 1) return;
        // Emptied before the handler runs, so that count no longer includes this tween and a new
        // one finds nothing here to take over.
        target = nullptr;
        if (tween.onComplete) tween.onComplete();
    }
};

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::add(const Owner& owner, DisplayObject* target, Tween tween) {
    for (const auto& earlier : running_) {
        if (earlier->target == target) earlier->yieldTo(tween);
    }
    const double startMs = now() + tween.delaySeconds * 1000;
    running_.push_back(std::make_unique<Running>(Running{owner.life(), target, std::move(tween), startMs, {}}));
}

void Tweens::remove(const DisplayObject* target) {
    for (const auto& tween : running_) {
        // The entry stays in the list, since erasing it here would shift the indices of an update
        // in progress. onComplete is not called.
        if (tween->target == target) tween->target = nullptr;
    }
}

int Tweens::count(const DisplayObject* target) const {
    return int(std::count_if(running_.begin(), running_.end(),
                             [target](const auto& tween) { return tween->alive() && tween->target == target; }));
}

void Tweens::update(double nowMs) {
    // The count is fixed beforehand, so tweens added by handlers wait for the next update. Adding
    // may reallocate the list, hence the index; the reference below stays valid because the tweens
    // themselves live on the heap.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Running& tween = *running_[i];
        if (tween.alive() && nowMs >= tween.startMs) tween.show(nowMs);
    }
    std::erase_if(running_, [](const auto& tween) { return !tween->alive(); });
}

void Tweens::clear() {
    running_.clear();
}

}  // namespace engine
