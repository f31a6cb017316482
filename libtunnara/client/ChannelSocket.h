#pragma once

// Local end of one tunnelled byte channel: an in ring filled from the data session, an
// out ring drained into frames by the session's writer, and the open/closing/closed state.

#include "CircularBuffer.h"

#include <condition_variable>
#include <mutex>
#include <set>

namespace tavosip {

class NotifyWaiting;

class ChannelSocket {
public:
    enum State : int { STATE_OPEN = 0, STATE_CLOSING = 1, STATE_CLOSED = 2 };

    ChannelSocket(int chid, int capacity);
    virtual ~ChannelSocket();
    ChannelSocket(const ChannelSocket&) = delete;
    ChannelSocket& operator=(const ChannelSocket&) = delete;

    virtual int read(char* buf, int len) = 0;
    virtual int write(const char* data, int len) = 0;
    virtual int onDataArrived(const char* data, int len) = 0;
    virtual bool isBlocking() const = 0;

    void close();
    void setClosing();
    bool isOpen();
    bool isClosed();
    bool isCloseReady();
    bool inEmpty();
    bool outFull();
    int outSize();
    int outCapacity();
    int outFront(char*& p);
    void outPop(int n);
    int channelId() const { return m_chid; }

    // True once the channel went through the closing state (device closed it, its session
    // failed or the device went away): nothing more is sent for it.
    bool wasClosing();
    // True for the first caller only: the close notice goes out once.
    bool claimCloseNotice();

    bool rdCheckAndRegisterNotify();
    bool wrCheckAndRegisterNotify();

    static void registWaiting(NotifyWaiting* waiting);
    static void unregistWaiting(NotifyWaiting* waiting);

protected:
    int copyToMidiumBuffer(std::unique_lock<std::mutex>& lock, const char* data, int len);
    // Caller holds ms_staticLock.
    static void wakeWaitersLocked();
    void _notifyAvailable();

    std::mutex m_lock;
    std::condition_variable m_outRoom;
    std::condition_variable m_inCond;
    tavoutil::CircularBuffer m_in;
    tavoutil::CircularBuffer m_out;
    int m_state = STATE_OPEN;
    int m_chid;
    bool m_rdNotice = false;
    bool m_wrNotice = false;
    bool m_closingSeen = false;
    bool m_closeNoticeClaimed = false;

    static std::mutex ms_staticLock;
    // Every waiter of a running select; all are woken, so concurrent selects never
    // displace one another.
    static std::set<NotifyWaiting*> ms_rdwrWaiting;
};

} // namespace tavosip
