#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/display/movie_clip.h"
#include "engine/runtime.h"
#include "engine/time/timer.h"

namespace kibbo {

using namespace engine;

/// Names a field for `Base::getMyMcsPropertiesFrom`.
struct ChildField {
    template <class T>
    ChildField(std::string_view childName, Ref<T>& field)
        : name(childName), store([&field](DisplayObject* child) { field = dynamic_cast<T*>(child); }) {}

    std::string_view name;
    std::function<void(DisplayObject*)> store;
};

/// The root of every display object that the game defines. It is armed the first time it reaches the stage and
/// retired, for good, the first time it leaves it.
class Base : public Container {
public:
    /// Adds or removes a listener: a member function of this object, or a lambda. No dispatcher: nothing happens.
    template <class E, class Class, class Signature>
    void addRemEvList(EventDispatcher* dispatcher, EventType<E> type, Signature Class::*handler, bool on) {
        if (dispatcher) dispatcher->listen(type, static_cast<Class*>(this), handler, on);
    }
    template <class E, class Lambda>
    void addRemEvList(EventDispatcher* dispatcher, EventType<E> type, Lambda handler, bool on) {
        if (dispatcher) dispatcher->listen(type, this, handler, on);
    }

    /// The handler runs once in every frame, in the order in which all such handlers were added.
    template <class Handler>
    void addRemFrameTick(Handler handler, bool on) {
        addRemEvList(&runtime().frames, ENTER_FRAME, handler, on);
    }

    void addRemTimer(Timer& timer, bool on) { timer.setRunning(on); }

    /// Sets or clears the script of a frame. No clip: nothing happens.
    void addRemFrameScript(MovieClip* clip, int frame, bool on, std::function<void()> script = {});

    /// On: plays the clip from its second frame, with the function as the script of its last. Off: clears that.
    void addRemWaitingEnd(MovieClip* clip, std::function<void()> atEnd, bool on);

    /// Calls the function once, even if this object has left the stage by then; but not after the screen that it is
    /// on has gone.
    CallId funcLater(std::function<void()> function, double seconds);
    static void cancelLater(CallId call) { runtime().clock.cancel(call); }

    /// Places the child, then adds it on top.
    template <class T>
    static T* addChildExt(Container* parent, const Ref<T>& child, double x = 0, double y = 0, double scale = 1) {
        child->setPosition({x, y});
        child->setScale(scale);
        return parent->addChild(child);
    }

    void removeMe() { removeFromParent(); }

    enum class OtherChildren { refuse, accept };

    /// Stores each named child of the container in the field of its name. Throws std::runtime_error at a named child
    /// that has no field, unless such children are accepted.
    void getMyMcsPropertiesFrom(Container* container, std::initializer_list<ChildField> fields,
                                OtherChildren others = OtherChildren::refuse);

    static void superCacheBitmap(DisplayObject* object) { object->cacheAsBitmap = true; }

protected:
    /// Adds (on) or removes the object's listeners, timers and frame scripts. An override calls its base's too.
    virtual void setEventListeners(bool /*on*/) {}

    /// A click somewhere inside this object; `clicked` is the innermost interactive object that it hit.
    virtual void onMyBtnClick(DisplayObject* /*clicked*/) {}

    /// Whether the delayed calls of everything inside end with this object. Screens say so.
    virtual bool isLifetimeScope() const { return false; }

private:
    void onAddedToStage() final;
    void onRemovedFromStage() final;
    void routeClicks(bool on);

    bool addWas = false;
    bool delWas = false;
    Watch<Base> scope_;               // the screen on which it was armed
    std::vector<Ref<Base>> waiting_;  // of a scope: the objects that its delayed calls still need
};

}  // namespace kibbo
