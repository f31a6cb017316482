#pragma once

// Drains the out rings of a data session's channels into frames from one sender thread.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace tavosip {

class ChannelSocket;
class LinkoraSdkClient;
class ServerDevice;

class DataSessionWriter {
public:
    DataSessionWriter(int sid, int queueLimit);
    virtual ~DataSessionWriter();
    DataSessionWriter(const DataSessionWriter&) = delete;
    DataSessionWriter& operator=(const DataSessionWriter&) = delete;

    // Asks for the channel's out ring to be sent. A channel has at most one queued request:
    // it sends whatever the ring holds when its turn comes, so bytes written after it was
    // queued are never left behind. False only when the queue is at its limit.
    bool addRequest(std::shared_ptr<ChannelSocket> socket);
    // Sends every request queued so far, then ends the sender thread.
    void stopSenderThread();
    int sessionId() const { return m_sid; }

protected:
    virtual int _writeSessionAll(const char* data, int len) = 0;

private:
    std::shared_ptr<ChannelSocket> _popRequest();
    void _sendData(const std::shared_ptr<ChannelSocket>& socket);
    void _dataSenderThread();

    int m_sid;
    int m_queueLimit;
    std::deque<std::shared_ptr<ChannelSocket>> m_queue;
    std::set<const ChannelSocket*> m_pending;
    bool m_stop = false;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::thread m_thread;
};

class DSWriter4ServerDevice : public DataSessionWriter {
public:
    DSWriter4ServerDevice(LinkoraSdkClient& client, int sid, int queueLimit, ServerDevice* device);
    ~DSWriter4ServerDevice() override;

protected:
    int _writeSessionAll(const char* data, int len) override;

private:
    LinkoraSdkClient& m_client;
    ServerDevice* m_device;
};

} // namespace tavosip
