#include "engine/core/event.h"

namespace engine {

void EventDispatcher::add(std::string_view type, const Owner& owner, const Key& key, std::function<void(Event&)> run) {
    if (find(type, owner, key)) return;
    if (running_ == 0) pruneListeners();
    listeners_.push_back(std::make_unique<Listener>(Listener{type, &owner, key, owner.life(), std::move(run)}));
}

void EventDispatcher::remove(std::string_view type, const Owner& owner, const Key& key) {
    if (Listener* listener = find(type, owner, key)) listener->life.reset();
}

EventDispatcher::Listener* EventDispatcher::find(std::string_view type, const Owner& owner, const Key& key) const {
    for (const auto& listener : listeners_) {
        if (listener->owner == &owner && listener->key == key && listener->type == type && !listener->life.expired())
            return listener.get();
    }
    return nullptr;
}

bool EventDispatcher::deliver(std::string_view type, bool bubbles, Event& event) {
    event.type = type;
    event.target = this;

    // The route is fixed first: a listener may take the target out of its parent.
    std::vector<EventDispatcher*> ancestors;
    if (bubbles) {
        for (EventDispatcher* stop = eventParent(); stop; stop = stop->eventParent()) ancestors.push_back(stop);
    }
    runListeners(event);
    for (EventDispatcher* stop : ancestors) {
        if (event.propagationStopped) break;
        stop->runListeners(event);
    }
    return !event.defaultPrevented;
}

void EventDispatcher::runListeners(Event& event) {
    event.currentTarget = this;
    ++running_;
    for (std::size_t i = 0, count = listeners_.size(); i < count && !event.immediatelyStopped; ++i) {
        Listener& listener = *listeners_[i];
        if (listener.type == event.type && !listener.life.expired()) listener.run(event);
    }
    // Listeners are often swapped inside a dispatch, as when a key restarts a level; the old ones go once it is over.
    if (--running_ == 0) pruneListeners();
}

void EventDispatcher::pruneListeners() {
    std::erase_if(listeners_, [](const auto& listener) { return listener->life.expired(); });
}

}  // namespace engine
