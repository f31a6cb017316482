#include "DataSessionWriter.h"

#include "ChParser.h"
#include "ChannelSocket.h"
#include "DebugLog.h"
#include "LinkoraSdkClient.h"

#include <algorithm>

namespace tavosip {

DataSessionWriter::DataSessionWriter(int sid, int queueLimit)
    : m_sid(sid), m_queueLimit(queueLimit), m_thread([this] { _dataSenderThread(); }) {}

DataSessionWriter::~DataSessionWriter() {
    stopSenderThread();
}

bool DataSessionWriter::addRequest(std::shared_ptr<ChannelSocket> socket) {
    if (!socket) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_pending.count(socket.get())) {
        return true;
    }
    if (static_cast<int>(m_queue.size()) >= m_queueLimit) {
        return false;
    }
    const bool wasEmpty = m_queue.empty();
    m_pending.insert(socket.get());
    m_queue.push_back(std::move(socket));
    if (wasEmpty) {
        m_wake.notify_all();
    }
    return true;
}

void DataSessionWriter::stopSenderThread() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stop) {
            return;
        }
        m_stop = true;
        m_wake.notify_all();
    }
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) {
        m_thread.join();
    }
}

std::shared_ptr<ChannelSocket> DataSessionWriter::_popRequest() {
    std::unique_lock<std::mutex> lock(m_lock);
    m_wake.wait(lock, [this] { return !m_queue.empty() || m_stop; });
    if (m_queue.empty()) {
        throw EXC_NO_MORE_DATA;
    }
    auto socket = std::move(m_queue.front());
    m_queue.pop_front();
    m_pending.erase(socket.get());
    return socket;
}

void DataSessionWriter::_sendData(const std::shared_ptr<ChannelSocket>& socket) {
    // A channel that the device closed, whose session failed or whose device went away
    // sends nothing more: its id may already name a new channel on the device.
    if (socket->wasClosing()) {
        return;
    }
    const int chid = socket->channelId();
    int n = socket->outSize();
    if (n == 0) {
        if (socket->isOpen() || !socket->claimCloseNotice()) {
            return;
        }
        const char notice[kFrameHeaderSize] = {static_cast<char>(kFrameLead), static_cast<char>(chid & 0xFF), 0, 0};
        _writeSessionAll(notice, kFrameHeaderSize);
        VKLOG_DBG("Send Zero Length Packet [%c %d %02d]", kFrameLead, chid, 0);
        return;
    }
    if (n > kMaxFrameBody) {
        // The rest goes to the back of the queue so that other channels take their turn.
        addRequest(socket);
        n = kMaxFrameBody;
    }
    const char header[kFrameHeaderSize] = {static_cast<char>(kFrameLead), static_cast<char>(chid & 0xFF),
                                           static_cast<char>(n / 256), static_cast<char>(n % 256)};
    _writeSessionAll(header, kFrameHeaderSize);
    int due = n;
    while (due > 0) {
        char* run = nullptr;
        const int avail = socket->outFront(run);
        const int chunk = std::min(avail, due);
        if (chunk <= 0) {
            break;
        }
        _writeSessionAll(run, chunk);
        socket->outPop(chunk);
        due -= chunk;
    }
    if (!socket->isOpen()) {
        // Closed locally while data was still due: the close notice follows the data.
        addRequest(socket);
    }
}

void DataSessionWriter::_dataSenderThread() {
    for (;;) {
        std::shared_ptr<ChannelSocket> socket;
        try {
            socket = _popRequest();
            _sendData(socket);
        } catch (Exception_t code) {
            const int chid = socket ? socket->channelId() : -1;
            if (code == EXC_SESSION_WRITE_ERROR) {
                if (socket) {
                    socket->setClosing();
                }
                VKLOG_FAT("[SID:%d CH:%d] Data can't be sent anymore!", m_sid, chid);
            } else if (code == EXC_NO_MORE_DATA) {
                VKLOG_DBG("EXC_NO_MORE_DATA");
                return;
            } else {
                VKLOG_FAT("[SID:%d CH:%d] Unhandled exception:%d", m_sid, chid, static_cast<int>(code));
            }
        } catch (const std::exception& e) {
            VKLOG_FAT("[SID:%d] Unhandled exception:%s", m_sid, e.what());
        }
    }
}

DSWriter4ServerDevice::DSWriter4ServerDevice(LinkoraSdkClient& client, int sid, int queueLimit, ServerDevice* device)
    : DataSessionWriter(sid, queueLimit), m_client(client), m_device(device) {}

DSWriter4ServerDevice::~DSWriter4ServerDevice() {
    // Before the members go: the sender must not write through a half-destroyed writer.
    stopSenderThread();
}

int DSWriter4ServerDevice::_writeSessionAll(const char* data, int len) {
    if (len < 1) {
        return 0;
    }
    int done = 0;
    while (done < len) {
        const int n = m_client.wrSession(sessionId(), data + done, len - done);
        if (n < 0) {
            VKLOG_ERR("EXC_SESSION_WRITE_ERROR");
            throw EXC_SESSION_WRITE_ERROR;
        }
        done += n;
    }
    return len;
}

} // namespace tavosip
