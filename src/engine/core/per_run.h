#pragma once

#include <utility>

namespace engine {

/// Links every `PerRun` value, so that the runtime can reset them together.
class PerRunBase {
public:
    PerRunBase(const PerRunBase&) = delete;
    PerRunBase& operator=(const PerRunBase&) = delete;

    static void resetAll() {
        for (PerRunBase* value = first_; value; value = value->next_) value->reset();
    }

protected:
    PerRunBase() : next_(std::exchange(first_, this)) {}
    ~PerRunBase() = default;

private:
    virtual void reset() = 0;

    static inline PerRunBase* first_ = nullptr;
    PerRunBase* next_;
};

/// A class-wide value that goes back to its initial one whenever a runtime starts or ends. For static storage only:
/// `static inline PerRun<bool> isRetry{false};`. It reads and assigns like the value; `*` and `->` reach inside.
template <class T>
class PerRun final : private PerRunBase {
public:
    PerRun() : PerRun(T{}) {}
    explicit PerRun(T initial) : initial_(initial), value_(std::move(initial)) {}

    PerRun& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    operator T&() { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void reset() override { value_ = initial_; }

    const T initial_;
    T value_;
};

}  // namespace engine
