#include "src/PivraThreads.h"

#include <algorithm>

#include "webrtc/PivraLogger.h"

namespace pivrasdk {

void PivraSessionWait::Cancel() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        cancelled = true;
    }
    cv.notify_all();
}

namespace {
struct Unload {
    PivraThreads* threads;
    ~Unload() { threads->Shutdown(); }
};
} // namespace

PivraThreads& PivraThreads::Instance() {
    // The object itself stays for the life of the process: a thread may still start one more.
    static PivraThreads* threads = new PivraThreads();
    // Made after the loggers exist, so the threads are joined before the loggers go.
    static Unload unload{threads};
    return *threads;
}

PivraThreads::PivraThreads() { PivraLoggerRaw(); }

void PivraThreads::Shutdown() {
    std::list<Entry> threads;
    std::vector<std::weak_ptr<PivraSessionWait>> waits;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
        threads.swap(threads_);
        waits.swap(waits_);
    }
    for (auto& weak : waits) {
        if (auto wait = weak.lock()) {
            wait->Cancel();
        }
    }
    for (auto& entry : threads) {
        if (entry.thread.get_id() == std::this_thread::get_id()) {
            entry.thread.detach();
        } else {
            entry.thread.join();
        }
    }
}

void PivraThreads::Start(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (closing_) {
        std::thread(std::move(work)).detach();
        return;
    }
    for (auto it = threads_.begin(); it != threads_.end();) {
        if (it->done->load() && it->thread.get_id() != std::this_thread::get_id()) {
            it->thread.join();
            it = threads_.erase(it);
        } else {
            ++it;
        }
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), done] {
        work();
        done->store(true);
    });
    threads_.push_back(Entry{std::move(thread), done});
}

void PivraThreads::Track(const std::shared_ptr<PivraSessionWait>& wait) {
    std::lock_guard<std::mutex> lock(mutex_);
    waits_.erase(std::remove_if(waits_.begin(), waits_.end(), [](const auto& w) { return w.expired(); }),
                 waits_.end());
    waits_.push_back(wait);
}

} // namespace pivrasdk
