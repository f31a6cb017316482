#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pivrasdk {

// A wait that a thread of the SDK blocks in, which its owner or the library's unload ends.
struct PivraSessionWait {
    std::mutex start_mutex;
    std::condition_variable start_cv;
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    bool cancelled = false;

    void Cancel();
};

// The SDK's short-lived threads (closing a channel, processing one signalling message, a
// time-out, a disconnect). Each runs on its own thread; finished ones are joined when the next
// starts, the rest when the library goes, after their waits were ended, so that none outlives
// what it uses.
class PivraThreads {
public:
    static PivraThreads& Instance();
    // Ends the tracked waits and joins every thread; later starts run detached.
    void Shutdown();

    // Throws std::system_error when no thread can be started.
    void Start(std::function<void()> work);
    // The wait is ended when the library goes.
    void Track(const std::shared_ptr<PivraSessionWait>& wait);

private:
    PivraThreads();

    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex mutex_;
    std::list<Entry> threads_;
    std::vector<std::weak_ptr<PivraSessionWait>> waits_;
    bool closing_ = false;
};

} // namespace pivrasdk
