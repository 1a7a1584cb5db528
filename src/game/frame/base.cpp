/*
 * Gives display objects their one-time arming and retiring, delayed calls and child lookup. On
 * first reaching the stage an object finds its enclosing scope, then adds its listeners; on first
 * leaving, it removes them. Later additions and removals change nothing.
 */
#include "game/frame/base.h"

#include <algorithm>
#include <stdexcept>

#include "game/frame/btn.h"

namespace kibbo {

void Base::addRemFrameScript(MovieClip* clip, int frame, bool on, std::function<void()> script) {
    if (!clip) return;
    if (on) {
        clip->setFrameScript(frame, *this, std::move(script));
    } else {
        clip->clearFrameScript(frame);
    }
}

void Base::addRemWaitingEnd(MovieClip* clip, std::function<void()> atEnd, bool on) {
    if (!clip) return;
    addRemFrameScript(clip, clip->totalFrames(), on, std::move(atEnd));
    // Started after the script is set, so the end cannot be missed.
    if (on) clip->gotoAndPlay(2);
}

CallId Base::funcLater(std::function<void()> function, double seconds) {
    if (!scope_) return runtime().clock.callLater(*this, seconds * 1000, std::move(function));

    Base* scope = scope_;
    // This reference keeps the object alive while the call is pending. Each call adds its own
    // entry, and the callback erases just one.
    scope->waiting_.emplace_back(this);
    return runtime().clock.callLater(*scope, seconds * 1000, [this, scope, function = std::move(function)] {
        scope->waiting_.erase(std::find(scope->waiting_.begin(), scope->waiting_.end(), this));
        function();
    });
}

void Base::getMyMcsPropertiesFrom(Container* container, std::initializer_list<ChildField> fields,
                                  OtherChildren others) {
    // Iterates over a copy, so the container's own list may change meanwhile.
    for (DisplayObject* child : std::vector(container->children())) {
        if (child->name.empty()) continue;
        child = Btn::inPlaceOf(child);
        const auto* field =
            std::find_if(fields.begin(), fields.end(), [child](const ChildField& f) { return f.name == child->name; });
        if (field != fields.end()) {
            field->store(child);
        } else if (others == OtherChildren::refuse) {
            throw std::runtime_error("no field for the child \"" + child->name + "\"");
        }
    }
}

void Base::onAddedToStage() {
    if (std::exchange(addWas, true)) return;
    // The nearest scope outside this object wins. It must be found before setEventListeners(),
    // where an override may already use funcLater().
    for (Container* outer = parent(); outer && !scope_; outer = outer->parent()) {
        if (auto* base = dynamic_cast<Base*>(outer); base && base->isLifetimeScope()) scope_ = base;
    }
    routeClicks(true);
    setEventListeners(true);
}

void Base::onRemovedFromStage() {
    if (std::exchange(delWas, true)) return;
    routeClicks(false);
    setEventListeners(false);
}

void Base::routeClicks(bool on) {
    listen(
        CLICK, this, [this](const MouseEvent& event) { onMyBtnClick(event.object); }, on);
}

}  // namespace kibbo
