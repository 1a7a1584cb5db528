/*
 * Runs numbered tasks on the caller's thread and on helpers that start with the first shared batch
 * and sleep between batches. The mutex guards the one batch on offer, while the atomic `next_`
 * hands out its numbers without a lock.
 */
#include "platform/pixels/workers.h"

#include <algorithm>

namespace platform {

Workers::Workers(int helpers) : helpers_(std::max(helpers, 0)) {}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

Workers& Workers::shared() {
    static Workers workers(std::clamp(int(std::thread::hardware_concurrency()), 1, MOST_THREADS) - 1);
    return workers;
}

void Workers::share(int count, const std::function<void(int)>& task) {
    if (helpers_ == 0 || count < 2) {
        for (int i = 0; i < count; ++i) task(i);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        if (threads_.empty())
            for (int i = 0; i < helpers_; ++i) threads_.emplace_back([this] { help(); });
        task_ = &task;
        count_ = count;
        next_ = 0;
        ++batch_;
    }
    wake_.notify_all();
    take(task, count);
    std::unique_lock lock(mutex_);
    // Every number is taken by now, but helpers may still be running theirs. They use the caller's
    // `task`, and `next_` must not be reset for another batch while they draw from it.
    done_.wait(lock, [this] { return busy_ == 0; });
    // A helper that wakes only now finds nothing to do.
    task_ = nullptr;
}

void Workers::help() {
    std::unique_lock lock(mutex_);
    for (std::uint64_t seen = 0;;) {
        wake_.wait(lock, [&] { return stopping_ || batch_ != seen; });
        if (stopping_) return;
        seen = batch_;
        if (!task_) continue;
        const std::function<void(int)>& task = *task_;
        const int count = count_;
        ++busy_;
        lock.unlock();
        take(task, count);
        lock.lock();
        if (--busy_ == 0) done_.notify_all();
    }
}

void Workers::take(const std::function<void(int)>& task, int count) {
    // Each thread stops by drawing a number past the end, so `next_` finishes above `count`.
    for (int i = next_++; i < count; i = next_++) task(i);
}

}  // namespace platform
