#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace pivrartc {

// Payload of one posted message; the handler may take it over, otherwise it is freed after.
class RtcMessageData {
public:
    virtual ~RtcMessageData() = default;
};

struct RtcMessage {
    uint32_t message_id = 0;
    std::unique_ptr<RtcMessageData> pdata;
};

class RtcMessageHandler {
public:
    virtual ~RtcMessageHandler() = default;
    virtual void OnMessage(RtcMessage* message) = 0;
};

// A named thread running posted work one item at a time, in posting order.
// Work posted after Stop, or still queued when Stop is called, is dropped unrun.
class RtcThread {
public:
    explicit RtcThread(std::string name);
    ~RtcThread();
    RtcThread(const RtcThread&) = delete;
    RtcThread& operator=(const RtcThread&) = delete;

    bool Start();
    // Drops queued work and waits for the running item; called on the thread itself it
    // returns at once and the thread ends after the running item.
    void Stop();
    bool IsCurrent() const;
    bool IsRunning() const;
    const std::string& name() const { return name_; }

    void PostTask(std::function<void()> task);
    // Delivers the message unless the handler is gone by the time it runs.
    void Post(std::weak_ptr<RtcMessageHandler> handler, uint32_t id, std::unique_ptr<RtcMessageData> data = {});
    // Runs the task on this thread and waits for it; runs it inline when called on the
    // thread, and not at all (returning false) when the thread is not running.
    bool Invoke(const std::function<void()>& task);

private:
    struct State;
    std::string name_;
    std::shared_ptr<State> state_;
};

} // namespace pivrartc
