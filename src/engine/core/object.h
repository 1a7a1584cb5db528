#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// Expires when its owner is destroyed.
using Life = std::weak_ptr<const void>;

/// Something that listeners, frame scripts, tweens and delayed calls belong to. They die with it.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Life life() const;

private:
    mutable std::shared_ptr<const void> life_;
};

/// An object that is shared through `Ref`. When its last `Ref` goes it lives on until the current dispatch has ended,
/// so a handler may remove anything, itself included, and plain pointers stay good until it returns.
class Object : public Owner {
public:
    ~Object() override;

private:
    template <class T>
    friend class Ref;
    friend class Dispatch;

    void retain() { ++references_; }
    void release();

    int references_ = 0;
    bool abandoned_ = false;
};

/// A counted handle. It converts to and from a plain pointer, so `Ref<MovieClip> kept = clip->clip("in_mc")` keeps a
/// child that its timeline may drop. Never hold one to an ancestor: the two would keep each other alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.pointer_, other.counted_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }

private:
    Ref(T* pointer, Object* counted) : pointer_(pointer), counted_(counted) {
        if (counted_) counted_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(counted_, other.counted_);
    }

    T* pointer_ = nullptr;
    Object* counted_ = nullptr;  // kept apart so that a header can hold a Ref to a class it only declares
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// A pointer that does not keep its object, and reads as null once the object is gone.
template <class T>
class Watch {
public:
    Watch() = default;
    Watch(std::nullptr_t) {}
    Watch(T* object) : pointer_(object), life_(object ? object->life() : Life{}) {}

    T* get() const { return life_.expired() ? nullptr : pointer_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    Life life_;
};

/// Spans one frame, timer firing or input event. When the outermost ends, abandoned objects are destroyed.
class Dispatch {
public:
    Dispatch();
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    ~Dispatch();
};

}  // namespace engine
