#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace pivrartc {

// Holds a non-owned observer that one event thread calls. Replacing or clearing it waits
// until a call in progress on another thread has returned, so once Set(nullptr) returns
// nothing reaches the old observer any more. Called from inside a callback it does not wait.
template <class Observer>
class ObserverSlot {
public:
    void Set(Observer* observer) {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait(lock, [&] { return calls_ == 0 || caller_ == std::this_thread::get_id(); });
        observer_ = observer;
    }

    bool IsSet() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return observer_ != nullptr;
    }

    // Runs fn(observer) when one is set; false when none is.
    template <class Fn>
    bool Call(Fn&& fn) {
        Observer* observer = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (observer_ == nullptr) {
                return false;
            }
            observer = observer_;
            ++calls_;
            caller_ = std::this_thread::get_id();
        }
        struct Leave {
            ObserverSlot* slot;
            ~Leave() {
                {
                    std::lock_guard<std::mutex> lock(slot->mutex_);
                    if (--slot->calls_ == 0) {
                        slot->caller_ = std::thread::id();
                    }
                }
                slot->cv_.notify_all();
            }
        } leave{this};
        fn(observer);
        return true;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    Observer* observer_ = nullptr;
    int calls_ = 0;
    std::thread::id caller_;
};

} // namespace pivrartc
