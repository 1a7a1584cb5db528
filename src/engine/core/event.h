#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct Event;
class EventDispatcher;

/// Names a kind of event, and the struct that its handlers receive.
template <class E = Event>
struct EventType {
    std::string_view name;
    bool bubbles = false;  ///< goes on from a display object to each of its ancestors
};

struct Event {
    std::string_view type;
    EventDispatcher* target = nullptr;         ///< where the event was dispatched
    EventDispatcher* currentTarget = nullptr;  ///< whose listener is running
    bool propagationStopped = false;
    bool immediatelyStopped = false;
    bool defaultPrevented = false;

    void stopPropagation() { propagationStopped = true; }
    void stopImmediatePropagation() { propagationStopped = immediatelyStopped = true; }
    void preventDefault() { defaultPrevented = true; }

    /// The event as its own struct when it is of that type, else null.
    template <class E>
    E* as(EventType<E> wanted) {
        return type == wanted.name ? static_cast<E*>(this) : nullptr;
    }
};

struct TextEvent : Event {
    explicit TextEvent(std::string content = {}) : text(std::move(content)) {}

    std::string text;
};

class EventDispatcher : public Object {
public:
    /// Adds (`on`) or removes a listener. The handler is a member function of `owner` or a lambda, and takes the event
    /// or nothing. A listener is known by its type, owner and handler (a lambda: by the place where it is written), so
    /// adding it twice adds it once. Listeners run in the order they were added, and die with their owner.
    template <class E, class O, class Handler>
    void listen(EventType<E> type, O* owner, Handler handler, bool on = true) {
        const Key key = keyOf(handler);
        if (!on) return remove(type.name, *owner, key);
        add(type.name, *owner, key,
            [owner, handler](Event& event) mutable { call(handler, owner, static_cast<E&>(event)); });
    }

    /// False when a listener prevented the event's default action. A listener that is added meanwhile waits for the
    /// next event; one that is removed meanwhile does not run.
    template <class E>
    bool dispatchEvent(EventType<E> type, std::type_identity_t<E> event = E{}) {
        return deliver(type.name, type.bubbles, event);
    }

protected:
    /// The next stop of a bubbling event.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    using Key = std::array<char, 2 * sizeof(void*)>;

    struct Listener {
        std::string_view type;
        const Owner* owner;
        Key key;
        Life life;  // emptied by removal
        std::function<void(Event&)> run;
    };

    template <class Handler>
    static Key keyOf(const Handler& handler) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof key);
            std::memcpy(key.data(), &handler, sizeof handler);
        } else {
            static char site;
            const char* address = &site;
            std::memcpy(key.data(), &address, sizeof address);
        }
        return key;
    }

    template <class Handler, class O, class E>
    static void call(Handler& handler, O* owner, E& event) {
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler&, E&>)
                handler(event);
            else
                handler();
        } else if constexpr (std::is_invocable_v<Handler, O*, E&>) {
            std::invoke(handler, owner, event);
        } else {
            std::invoke(handler, owner);
        }
    }

    void add(std::string_view type, const Owner& owner, const Key& key, std::function<void(Event&)> run);
    void remove(std::string_view type, const Owner& owner, const Key& key);
    /// Drops the listeners that were removed or whose owner has died.
    void pruneListeners();
    Listener* find(std::string_view type, const Owner& owner, const Key& key) const;
    bool deliver(std::string_view type, bool bubbles, Event& event);
    void runListeners(Event& event);

    std::vector<std::unique_ptr<Listener>> listeners_;
    int running_ = 0;
};

}  // namespace engine
