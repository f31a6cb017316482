/*
 * Each session joins the client to the device emulator with two byte pipes, one per direction,
 * under a session id that doubles as the emulator's link number. Client writes go through one pipe
 * into the emulator's feed; the emulator's bytes come back through the other and reach the
 * registered data callback on that pipe's thread. One mutex guards sessions, callbacks and
 * recorded events. It is released before pipes are closed or callbacks run, because closing can
 * wait for a delivery thread that needs the same mutex.
 */
#include "PipeBackend.h"

#include <algorithm>
#include <chrono>

namespace tunnaratest {

PipeBackend::PipeBackend(DeviceEmulator& emulator, Options options)
    : m_emulator(emulator), m_options(options), m_nextSid(options.firstSid), m_failOpens(options.failOpens) {}

PipeBackend::~PipeBackend() {
    // Sessions are moved out under the lock and closed after it is released: close joins the
    // delivery thread, which may be waiting for this lock in deliverToClient.
    std::vector<std::shared_ptr<Session>> all;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto& entry : m_sessions) {
            all.push_back(entry.second);
        }
        m_sessions.clear();
        all.insert(all.end(), m_closed.begin(), m_closed.end());
        m_closed.clear();
        m_callbacks.clear();
    }
    for (auto& session : all) {
        // Both directions discard what is still buffered, unlike closeSession, which drains
        // towards the device.
        session->toClient->close(false);
        session->toDevice->close(false);
    }
}

bool PipeBackend::connectSipSystem() {
    m_connected = m_options.connects;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Failed connects are counted too, so a test can wait for repeated attempts.
        ++m_connectCalls;
        m_connectCond.notify_all();
    }
    return m_connected;
}

bool PipeBackend::waitForConnectCalls(int n) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_connectCond.wait_for(lock, std::chrono::seconds(10), [&] { return m_connectCalls >= n; });
}

int PipeBackend::openSession(const std::string&) {
    auto session = std::make_shared<Session>();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Counts down per failure: with failOpens at 2, two opens throw and the third succeeds.
        // The throw comes before a session id is taken, so failures leave no gap in the numbering.
        if (m_failOpens > 0) {
            --m_failOpens;
            throw tavosip::EXC_PEER_CONNECT_FAIL;
        }
        session->sid = m_nextSid++;
        m_sessions[session->sid] = session;
    }
    const int sid = session->sid;
    BytePipe* toClient = nullptr;
    session->toClient = std::make_unique<BytePipe>(
        [this, sid](const char* data, int len) { deliverToClient(sid, data, len); }, m_options.toClientChunk);
    toClient = session->toClient.get();
    session->toDevice = std::make_unique<BytePipe>(
        [this, sid](const char* data, int len) { m_emulator.feed(sid, data, len); }, m_options.toDeviceChunk);
    // The sender holds a plain pointer to the pipe. It outlives closeSession because the closed
    // session is kept in m_closed.
    m_emulator.attach(sid, [toClient](const std::string& bytes) {
        toClient->write(bytes.data(), static_cast<int>(bytes.size()));
    });
    return sid;
}

void PipeBackend::deliverToClient(int sid, const char* data, int len) {
    tavosip::DataCB_t callback = nullptr;
    void* context = nullptr;
    {
        // The callback is copied under the lock and called without it, so it may call back into
        // this back-end. With none registered the bytes are dropped.
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_callbacks.find(sid);
        if (it != m_callbacks.end()) {
            callback = it->second.data;
            context = it->second.dataContext;
        }
    }
    if (callback) {
        callback(sid, data, len, context);
    }
}

int PipeBackend::wrSession(int sid, const char* data, int len) {
    std::shared_ptr<Session> session;
    int n = 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_sessions.find(sid);
        // Unknown, closed and deliberately failing sessions all answer -1, and nothing is
        // recorded.
        if (it == m_sessions.end() || !it->second->open || it->second->failWrites) {
            return -1;
        }
        session = it->second;
        // acceptPerCall forces short writes: with a limit of 3, a 10-byte call takes 3 bytes and
        // returns 3, leaving the caller to send the rest.
        n = m_options.acceptPerCall > 0 ? std::min(len, m_options.acceptPerCall) : len;
        session->written.append(data, static_cast<size_t>(n));
        m_events.push_back({false, sid, std::string(data, static_cast<size_t>(n))});
        // Appended under the lock, so bytes of concurrent calls stay in call order.
        session->toDevice->write(data, n);
    }
    return n;
}

// Unregisters the session first, so later writes fail and no new delivery finds a callback, then
// shuts the pipes down. A second close of the same id does nothing.
void PipeBackend::closeSession(int sid) {
    std::shared_ptr<Session> session;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_sessions.find(sid);
        if (it == m_sessions.end()) {
            return;
        }
        session = it->second;
        session->open = false;
        m_sessions.erase(it);
        // Kept so that written can still answer for the session after it is closed.
        m_closed.push_back(session);
        m_callbacks.erase(sid);
        m_events.push_back({true, sid, std::string()});
    }
    // Draining comes before detach, so bytes the client wrote just before closing, such as a close
    // frame, still reach the emulator while the link is attached.
    session->toDevice->close(true);
    session->toClient->close(false);
    m_emulator.detach(sid);
}

int PipeBackend::connectionType(int sid) {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_sessions.count(sid) ? 1 : 0;
}

bool PipeBackend::isAlive(int id) {
    std::lock_guard<std::mutex> lock(m_lock);
    // The session id sits in the upper 16 bits, so 0x00050001 asks about session 5. The unsigned
    // cast keeps a negative id from shifting in sign bits.
    return m_sessions.count(static_cast<int>(static_cast<unsigned>(id) >> 16)) > 0;
}

void PipeBackend::registDataCB(int sid, tavosip::DataCB_t callback, void* context) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Without this check, the lookup below would create an entry for a session that doesn't exist.
    if (!m_sessions.count(sid)) {
        return;
    }
    // Data and peer-close callbacks share one entry, so setting one leaves the other alone.
    auto& entry = m_callbacks[sid];
    entry.data = callback;
    entry.dataContext = callback ? context : nullptr;
}

void PipeBackend::registPeerClose(int sid, tavosip::PeerCloseCB_t callback, void* context) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_sessions.count(sid)) {
        return;
    }
    auto& entry = m_callbacks[sid];
    entry.peerClose = callback;
    entry.peerContext = context;
}

void PipeBackend::failWrites(int sid, bool fail) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_sessions.find(sid);
    if (it != m_sessions.end()) {
        it->second->failWrites = fail;
    }
}

void PipeBackend::reportPeerClose(int sid) {
    tavosip::PeerCloseCB_t callback = nullptr;
    void* context = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_callbacks.find(sid);
        // A peer close is reported at most once per session. With no callback entry yet, nothing
        // is marked and a later report can still go through.
        if (it == m_callbacks.end() || it->second.peerCloseReported) {
            return;
        }
        // Set before the call, so a report made from inside the callback returns at once.
        it->second.peerCloseReported = true;
        callback = it->second.peerClose;
        context = it->second.peerContext;
    }
    if (callback) {
        callback(sid, context);
    }
}

void PipeBackend::holdToClient(int sid, bool hold) {
    std::shared_ptr<Session> session;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_sessions.find(sid);
        if (it == m_sessions.end()) {
            return;
        }
        // The shared pointer keeps the session alive once the lock is released.
        session = it->second;
    }
    if (hold) {
        session->toClient->hold();
    } else {
        session->toClient->release();
    }
}

bool PipeBackend::waitToClientIdle(int sid) {
    std::shared_ptr<Session> session;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_sessions.find(sid);
        if (it == m_sessions.end()) {
            // An unknown or closed session has nothing left to deliver, so it counts as idle.
            return true;
        }
        session = it->second;
    }
    // Waits without the back-end lock, since the delivery being waited for has to take it. A held
    // pipe counts as idle, and false means the wait timed out.
    return session->toClient->waitIdle();
}

std::vector<int> PipeBackend::sessionIds() {
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<int> ids;
    for (auto& entry : m_sessions) {
        ids.push_back(entry.first);
    }
    return ids;
}

std::string PipeBackend::written(int sid) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_sessions.find(sid);
    if (it != m_sessions.end()) {
        return it->second->written;
    }
    // Closed sessions are searched next; ids only count up, so a match is unique.
    for (auto& session : m_closed) {
        if (session->sid == sid) {
            return session->written;
        }
    }
    return std::string();
}

std::vector<PipeBackend::Event> PipeBackend::events() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_events;
}

bool PipeBackend::hasDataCallback(int sid) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_callbacks.find(sid);
    return it != m_callbacks.end() && it->second.data != nullptr;
}

} // namespace tunnaratest
