#include "ServerDevice.h"

#include "ChSocketBlock.h"
#include "ChSocketNonblock.h"
#include "ConnectionId.h"
#include "DataSessionWriter.h"
#include "DebugLog.h"
#include "LinkoraSdkClient.h"
#include "MyDataSession.h"
#include "SSessionReader.h"
#include "TavoUtil.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <vector>

namespace tavosip {

namespace {

std::mutex gSettingsLock;
ServerDevice::Settings gDefaultSettings;

// The leading decimal number of a reply value, 0 when it has none; saturates at the int range.
int LeadingInt(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

ServerDevice::Settings ServerDevice::defaultSettings() {
    std::lock_guard<std::mutex> lock(gSettingsLock);
    return gDefaultSettings;
}

void ServerDevice::setDefaultSettings(const Settings& settings) {
    std::lock_guard<std::mutex> lock(gSettingsLock);
    gDefaultSettings = settings;
}

ServerDevice::ServerDevice(LinkoraSdkClient& client, const std::string& uid, ClientAgent* agent)
    : m_client(client), m_agent(agent), m_ctrlSession(client), m_uid(uid), m_respParser(this),
      m_settings(defaultSettings()) {
    const int count = client.getDataSessionCount() + 1;
    std::mutex openedLock;
    std::vector<std::thread> openers;
    openers.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        openers.emplace_back([this, &openedLock, count] {
            try {
                LkSession session(m_client, m_uid);
                if (!isKeyableSession(session.sid())) {
                    // Its connection ids would not fit an int.
                    VKLOG_ERR("SIP Connection failed: session id %d cannot carry channels", session.sid());
                    return;
                }
                std::lock_guard<std::mutex> lock(openedLock);
                if (static_cast<int>(m_openedSessions.size()) < count) {
                    m_openedSessions.insert(session);
                }
            } catch (Exception_t code) {
                VKLOG_ERR("SIP Connection failed: exceptionCode:%d", static_cast<int>(code));
            } catch (const std::exception& e) {
                VKLOG_ERR("SIP Connection failed: %s", e.what());
            }
        });
    }
    VKLOG_DBG("Wait SessionEstablish(+)");
    for (auto& t : openers) {
        t.join();
    }
    VKLOG_DBG("Wait SessionEstablish(-)");

    if (m_openedSessions.size() < 2) {
        VKLOG_ERR("EXC_SESSION_OPEN_FAIL: SessionCnt:%d", static_cast<int>(m_openedSessions.size()));
        throw EXC_SESSION_OPEN_FAIL;
    }
    auto it = m_openedSessions.begin();
    m_ctrlSession = *it;
    for (++it; it != m_openedSessions.end(); ++it) {
        m_dataSessions[it->sid()] = std::make_shared<MyDataSession>(*it);
    }
}

ServerDevice::~ServerDevice() {
    {
        std::lock_guard<std::mutex> lock(m_hbLock);
        m_hbStop = true;
    }
    m_hbCond.notify_all();
    if (m_hbThread.joinable() && m_hbThread.get_id() != std::this_thread::get_id()) {
        m_hbThread.join();
    }
    try {
        _writeChannel(m_ctrlSession.sid(), 0, std::string());
    } catch (...) {
    }
    // Channels still here go with the device: a parse waiting for room in one of their
    // rings ends, and nothing more is sent for them.
    {
        std::lock_guard<std::mutex> lock(m_channelLock);
        for (auto& entry : m_channels) {
            entry.second->setClosing();
        }
    }
    if (m_hbThread.joinable()) {
        m_hbThread.detach();
    }
}

void ServerDevice::startHeartbeatThread() {
    std::lock_guard<std::mutex> lock(m_hbLock);
    if (m_hbThread.joinable() || m_hbStop) {
        return;
    }
    m_hbThread = std::thread([this] { _sendHeartbeat(); });
}

void ServerDevice::_sendHeartbeat() {
    std::unique_lock<std::mutex> lock(m_hbLock);
    while (!m_hbStop) {
        m_hbCond.wait_for(lock, std::chrono::seconds(m_settings.heartbeatSec), [this] { return m_hbStop; });
        if (m_hbStop) {
            break;
        }
        lock.unlock();
        try {
            _writeCmd("keep-alive");
        } catch (Exception_t code) {
            VKLOG_FAT("Exception Occurs:%d", static_cast<int>(code));
        }
        lock.lock();
    }
}

std::shared_ptr<MyDataSession> ServerDevice::_dataSession(int sid) {
    auto it = m_dataSessions.find(sid);
    return it == m_dataSessions.end() ? nullptr : it->second;
}

void ServerDevice::_writeChannel(int sid, int chid, const std::string& text) {
    std::lock_guard<std::mutex> lock(m_writeLock);
    if (m_client.writeChannel(sid, chid, text.data(), static_cast<int>(text.size())) < 0) {
        VKLOG_ERR("[SID:%d CH:%d] EXC_SESSION_WRITE_ERROR", sid, chid);
        throw EXC_SESSION_WRITE_ERROR;
    }
}

void ServerDevice::_writeCmd(const std::string& text) {
    _writeChannel(m_ctrlSession.sid(), 0, text);
}

void ServerDevice::_clearResponse() {
    // A reply that came after its wait ended must not answer the next command.
    std::lock_guard<std::mutex> lock(m_respLock);
    m_respParser.m_text.clear();
    m_respReady = false;
}

void ServerDevice::_onRespReady() {
    std::lock_guard<std::mutex> lock(m_respLock);
    if (!m_respReady) {
        m_respReady = true;
        m_respCond.notify_all();
    }
}

std::string ServerDevice::_getRespValue(int seconds) {
    std::string text;
    bool ready;
    {
        std::unique_lock<std::mutex> lock(m_respLock);
        if (seconds > 0) {
            m_respCond.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_respReady; });
        }
        ready = m_respReady;
        if (ready) {
            text.swap(m_respParser.m_text);
            m_respReady = false;
        }
    }
    if (!ready) {
        {
            std::lock_guard<std::mutex> lock(m_parserLock);
            m_respParser.reset();
        }
        std::lock_guard<std::mutex> lock(m_respLock);
        m_respParser.m_text.clear();
        m_respParser.m_frameStart = 0;
        throw EXC_RESPONSE_TIMEOUT;
    }
    return text;
}

int ServerDevice::_getRespValue(const std::string& key, int seconds) {
    std::string text;
    try {
        text = _getRespValue(seconds);
    } catch (Exception_t code) {
        VKLOG_ERR("[%s] EXC_RESPONSE_TIMEOUT", key.c_str());
        throw;
    }
    std::vector<std::string> tokens;
    tavoutil::getTokens(text, tokens, ':');
    if (tokens.size() >= 2 && tokens[0] == key) {
        return LeadingInt(tokens[1]);
    }
    VKLOG_ERR("EXC_STRANGE_RESPONSE:%d,%s/%s ", static_cast<int>(tokens.size()),
              tokens.empty() ? text.c_str() : tokens[0].c_str(), key.c_str());
    throw EXC_STRANGE_RESPONSE;
}

void ServerDevice::initSessions() {
    std::lock_guard<std::mutex> exchange(m_exchangeLock);
    m_respParser.m_sid = m_ctrlSession.sid();
    _clearResponse();
    _writeCmd("ctrl");
    const int ctrlId = _getRespValue("ctrl", m_settings.replyWaitSec);
    if (ctrlId == kMaxClientReply) {
        VKLOG_WRN("Exceed Max Client!");
        throw EXC_SESSION_EXCEED_MAX_CLIENT;
    }
    m_ctrlSession.setPeerSid(ctrlId);
    for (auto& entry : m_dataSessions) {
        const int sid = entry.first;
        auto& session = entry.second;
        _clearResponse();
        _writeChannel(sid, 0, "data " + std::to_string(ctrlId));
        session->setPeerSid(_getRespValue("data", m_settings.replyWaitSec));
        session->m_reader = createSessionReader(sid);
        session->m_writer = std::make_shared<DSWriter4ServerDevice>(m_client, sid, m_settings.queueLimit, this);
    }
}

int ServerDevice::_getMinChannelSession() {
    int best = -1;
    int bestCount = 0;
    for (auto& entry : m_dataSessions) {
        if (!entry.second->m_reader) {
            continue;
        }
        const int count = entry.second->m_reader->size();
        if (count >= kMaxChannelsPerSession) {
            continue;
        }
        if (best < 0 || count < bestCount) {
            best = entry.first;
            bestCount = count;
        }
    }
    if (best < 0) {
        VKLOG_FAT("Because DataSession is full, New channel can't be created!");
        throw EXC_SESSION_FULL;
    }
    return best;
}

int ServerDevice::connect(std::string subID, int port, bool tcp, bool blocking) {
    std::lock_guard<std::mutex> exchange(m_exchangeLock);
    const int sid = _getMinChannelSession();
    auto session = _dataSession(sid);
    std::string command = "request connect " + std::to_string(session->peerSid()) + (tcp ? " tcp " : " udp ") +
                          std::to_string(port);
    if (!subID.empty()) {
        command += " " + subID;
    }
    _clearResponse();
    _writeCmd(command);
    const int chid = _getRespValue("chid", m_settings.replyWaitSec);
    if (chid < 1 || chid > kMaxChannelsPerSession) {
        // Channel 0 is the control channel and the frame holds one byte: anything else
        // would name another connection.
        VKLOG_ERR("EXC_STRANGE_RESPONSE:chid %d out of range", chid);
        throw EXC_STRANGE_RESPONSE;
    }
    std::shared_ptr<ChannelSocket> socket;
    if (blocking) {
        socket = std::make_shared<ChSocketBlock>(chid, m_settings.ringCapacity);
    } else {
        socket = std::make_shared<ChSocketNonblock>(chid, m_settings.ringCapacity);
    }
    session->m_reader->addChannel(chid, socket);
    const int key = makeConnectionId(sid, chid);
    std::shared_ptr<ChannelSocket> replaced;
    {
        std::lock_guard<std::mutex> lock(m_channelLock);
        auto& entry = m_channels[key];
        replaced.swap(entry);
        entry = socket;
    }
    if (replaced && replaced != socket) {
        replaced->close();
    }
    return key;
}

void ServerDevice::_delChannel(int sid, const std::shared_ptr<ChannelSocket>& socket) {
    socket->close();
    {
        std::lock_guard<std::mutex> lock(m_channelLock);
        auto it = m_channels.find(makeConnectionId(sid, socket->channelId()));
        if (it != m_channels.end() && it->second == socket) {
            m_channels.erase(it);
        }
    }
    if (auto session = _dataSession(sid); session && session->m_reader) {
        session->m_reader->delChannel(socket->channelId(), socket.get());
    }
}

void ServerDevice::_delChannel(int sid, int chid) {
    std::shared_ptr<ChannelSocket> socket;
    {
        std::lock_guard<std::mutex> lock(m_channelLock);
        auto it = m_channels.find(makeConnectionId(sid, chid));
        if (it == m_channels.end()) {
            return;
        }
        socket = it->second;
    }
    _delChannel(sid, socket);
}

void ServerDevice::disconnect(int key) {
    std::shared_ptr<ChannelSocket> socket;
    {
        std::lock_guard<std::mutex> lock(m_channelLock);
        auto it = m_channels.find(key);
        if (it == m_channels.end()) {
            return;
        }
        socket = it->second;
    }
    const int sid = sessionOfConnection(key);
    _delChannel(sid, socket);
    VKLOG_DBG("[CH:%d] Request Zero Length Packet", socket->channelId());
    if (auto session = _dataSession(sid); session && session->m_writer) {
        session->m_writer->addRequest(socket);
    }
}

int ServerDevice::read(int key, char* buf, int len) {
    std::shared_ptr<ChannelSocket> socket;
    {
        std::lock_guard<std::mutex> lock(m_channelLock);
        auto it = m_channels.find(key);
        if (it == m_channels.end()) {
            return ERR_CHANNEL_NOT_FOUND;
        }
        socket = it->second;
    }
    const int n = socket->read(buf, len);
    if (n < 0 && socket->isCloseReady()) {
        _delChannel(sessionOfConnection(key), socket);
    }
    return n;
}

int ServerDevice::write(int key, const char* data, int len) {
    std::shared_ptr<ChannelSocket> socket;
    {
        std::lock_guard<std::mutex> lock(m_channelLock);
        auto it = m_channels.find(key);
        if (it == m_channels.end()) {
            return ERR_CHANNEL_NOT_FOUND;
        }
        socket = it->second;
    }
    auto session = _dataSession(sessionOfConnection(key));
    auto queue = [&] {
        if (session && session->m_writer) {
            session->m_writer->addRequest(socket);
        }
    };
    if (!socket->isBlocking() || len <= 0) {
        const int n = socket->write(data, len);
        if (n >= 0) {
            queue();
        }
        return n;
    }
    // A blocking write waits for the sender to make room, so every piece is handed to the
    // sender before the next one may wait; a single wait on bytes not yet queued would
    // never end.
    const int piece = std::max(1, std::min(kMaxFrameBody, socket->outCapacity() / 2));
    int done = 0;
    while (done < len) {
        const int want = std::min(piece, len - done);
        const int n = socket->write(data + done, want);
        if (n < 0) {
            return n;
        }
        queue();
        done += n;
        if (n < want) {
            break;
        }
    }
    return done;
}

void ServerDevice::chkReadReady(std::set<int>& keys) {
    std::set<int> ready;
    std::lock_guard<std::mutex> lock(m_channelLock);
    for (int key : keys) {
        auto it = m_channels.find(key);
        if (it != m_channels.end() && it->second->rdCheckAndRegisterNotify()) {
            ready.insert(key);
        }
    }
    keys.swap(ready);
}

void ServerDevice::chkWriteReady(std::set<int>& keys) {
    std::set<int> ready;
    std::lock_guard<std::mutex> lock(m_channelLock);
    for (int key : keys) {
        auto it = m_channels.find(key);
        if (it != m_channels.end() && it->second->wrCheckAndRegisterNotify()) {
            ready.insert(key);
        }
    }
    keys.swap(ready);
}

bool ServerDevice::empty() {
    std::lock_guard<std::mutex> lock(m_channelLock);
    return m_channels.empty();
}

int ServerDevice::size() {
    std::lock_guard<std::mutex> lock(m_channelLock);
    return static_cast<int>(m_channels.size());
}

void ServerDevice::getDeviceItem(std::string item, std::string subID, std::string& out) {
    std::lock_guard<std::mutex> exchange(m_exchangeLock);
    std::string command = "request get " + item;
    if (!subID.empty()) {
        command += " " + subID;
    }
    _clearResponse();
    _writeCmd(command);
    try {
        out = _getRespValue(m_settings.itemWaitSec);
    } catch (Exception_t) {
        VKLOG_ERR("EXC_RESPONSE_TIMEOUT");
        throw;
    }
}

std::set<int> ServerDevice::getPeerSID() {
    std::set<int> ids;
    for (auto& entry : m_dataSessions) {
        ids.insert(entry.second->peerSid());
    }
    return ids;
}

void ServerDevice::closeCtrlSession() {
    std::lock_guard<std::mutex> lock(m_channelLock);
    m_ctrlSession.close();
}

int ServerDevice::writeSessionAll(int sid, const char* data, int len) {
    int done = 0;
    while (done < len) {
        const int n = m_client.wrSession(sid, data + done, len - done);
        if (n < 0) {
            VKLOG_ERR("EXC_SESSION_WRITE_ERROR");
            throw EXC_SESSION_WRITE_ERROR;
        }
        done += n;
    }
    return len;
}

int ServerDevice::processResponse(const char* data, int len) {
    std::lock_guard<std::mutex> lock(m_parserLock);
    return m_respParser.processData(data, len);
}

void ServerDevice::_delAllChannels() {
    VKLOG_DBG("ServerDevice::_delAllChannels(sid:%d)", m_ctrlSession.sid());
    std::lock_guard<std::mutex> lock(m_channelLock);
    for (auto& entry : m_channels) {
        entry.second->setClosing();
        if (auto session = _dataSession(sessionOfConnection(entry.first)); session && session->m_reader) {
            session->m_reader->delChannel(entry.second->channelId(), entry.second.get());
        }
    }
    m_channels.clear();
}

int ServerDevice::_RespParser::_xferData(const char* data, int len) {
    std::lock_guard<std::mutex> lock(m_device->m_respLock);
    if (m_text.size() + static_cast<size_t>(len) > static_cast<size_t>(kMaxReplyText)) {
        // Refused: the part of this frame taken so far goes too.
        m_text.resize(std::min(m_frameStart, m_text.size()));
        return -1;
    }
    m_text.append(data, static_cast<size_t>(len));
    return len;
}

void ServerDevice::_RespParser::_onHeaderComplete(int chid, int len) {
    ChParserC::_onHeaderComplete(chid, len);
    {
        std::lock_guard<std::mutex> lock(m_device->m_respLock);
        m_frameStart = m_text.size();
    }
    if (len == 0) {
        VKLOG_DBG("Arrived Zero length packet from Server!!");
        std::lock_guard<std::mutex> lock(m_device->m_channelLock);
        m_device->m_ctrlSession.close();
    }
}

void ServerDevice::_RespParser::_onXferComplete() {
    {
        std::lock_guard<std::mutex> lock(m_device->m_respLock);
        VKLOG_CMD("[S==>C] BODY [%s]", m_text.c_str());
    }
    m_device->_onRespReady();
}

} // namespace tavosip
