#include "webrtc/RtcThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <pthread.h>

namespace pivrartc {

struct RtcThread::State {
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<std::function<void()>> queue;
    bool running = false;
    bool stopping = false;
    std::thread thread;
    std::thread::id id;
};

RtcThread::RtcThread(std::string name) : name_(std::move(name)), state_(std::make_shared<State>()) {}

RtcThread::~RtcThread() { Stop(); }

bool RtcThread::Start() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->running || state_->stopping) {
        return state_->running;
    }
    // The loop owns its own reference to the state: the object may go while the last item runs.
    auto state = state_;
    std::string name = name_.substr(0, 15);
    state->thread = std::thread([state, name] {
        pthread_setname_np(pthread_self(), name.c_str());
        std::unique_lock<std::mutex> lock(state->mutex);
        for (;;) {
            state->cv.wait(lock, [&] { return state->stopping || !state->queue.empty(); });
            if (state->stopping) {
                break;
            }
            auto task = std::move(state->queue.front());
            state->queue.pop_front();
            lock.unlock();
            task();
            task = nullptr;
            lock.lock();
        }
    });
    state->id = state->thread.get_id();
    state->running = true;
    return true;
}

void RtcThread::Stop() {
    std::deque<std::function<void()>> dropped;
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (!state_->running) {
            return;
        }
        state_->running = false;
        state_->stopping = true;
        dropped.swap(state_->queue);
        thread = std::move(state_->thread);
    }
    state_->cv.notify_all();
    if (thread.get_id() == std::this_thread::get_id()) {
        thread.detach();
    } else if (thread.joinable()) {
        thread.join();
    }
    // Dropped work may hold the last references of objects that stop threads themselves.
    dropped.clear();
}

bool RtcThread::IsCurrent() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->running && state_->id == std::this_thread::get_id();
}

bool RtcThread::IsRunning() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->running;
}

void RtcThread::PostTask(std::function<void()> task) {
    // The posted work may delete this object before the wake-up below: it only uses the state.
    const auto state = state_;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        if (!state->running) {
            return;
        }
        state->queue.push_back(std::move(task));
    }
    state->cv.notify_one();
}

namespace {
// std::function needs a copyable callable; the message travels in a shared holder.
struct PostedMessage {
    std::weak_ptr<RtcMessageHandler> handler;
    RtcMessage message;
};
} // namespace

void RtcThread::Post(std::weak_ptr<RtcMessageHandler> handler, uint32_t id, std::unique_ptr<RtcMessageData> data) {
    auto posted = std::make_shared<PostedMessage>();
    posted->handler = std::move(handler);
    posted->message.message_id = id;
    posted->message.pdata = std::move(data);
    PostTask([posted] {
        if (auto target = posted->handler.lock()) {
            target->OnMessage(&posted->message);
        }
        posted->message.pdata.reset();
    });
}

bool RtcThread::Invoke(const std::function<void()>& task) {
    if (IsCurrent()) {
        task();
        return true;
    }
    struct Done {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
        bool ran = false;
    };
    auto done = std::make_shared<Done>();
    // The completion is signalled also when the task is dropped unrun (thread stopped).
    struct Signal {
        std::shared_ptr<Done> done;
        ~Signal() {
            if (!done) {
                return;
            }
            {
                std::lock_guard<std::mutex> lock(done->mutex);
                done->done = true;
            }
            done->cv.notify_all();
        }
    };
    auto signal = std::make_shared<Signal>();
    signal->done = done;
    PostTask([signal, &task] {
        task();
        std::lock_guard<std::mutex> lock(signal->done->mutex);
        signal->done->ran = true;
    });
    signal.reset();
    std::unique_lock<std::mutex> lock(done->mutex);
    done->cv.wait(lock, [&] { return done->done; });
    return done->ran;
}

} // namespace pivrartc
