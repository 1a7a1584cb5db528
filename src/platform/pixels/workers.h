#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// A few threads that share out independent tasks, such as the rows of a large picture, so that a frame that changes
/// much of the screen takes less of the wall clock. The thread that hands out the tasks takes its share of them too.
class Workers {
public:
    /// With this many threads besides the caller's; 0 does every task on the caller's thread.
    explicit Workers(int helpers);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// The threads that pictures share: as many as the processor has cores, up to `MOST_THREADS` in all.
    static Workers& shared();
    static constexpr int MOST_THREADS = 4;

    /// Calls `task(i)` once for each i from 0 to `count` - 1, in any order and at once on several threads, and returns
    /// when all calls have. Tasks must not throw.
    void share(int count, const std::function<void(int)>& task);

private:
    void help();
    void take(const std::function<void(int)>& task, int count);

    const int helpers_;
    std::vector<std::thread> threads_;  ///< started at the first task that is shared
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* task_ = nullptr;  ///< while a batch is handed out
    int count_ = 0;
    std::uint64_t batch_ = 0;
    int busy_ = 0;  ///< helpers at work on the batch
    bool stopping_ = false;
    std::atomic<int> next_ = 0;
};

}  // namespace platform
