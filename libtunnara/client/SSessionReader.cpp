#include "SSessionReader.h"

#include "ChannelSocket.h"
#include "DebugLog.h"
#include "LinkoraSdkClient.h"

namespace tavosip {

std::mutex SSessionReaderCB::m_staticLock;
std::set<int> SSessionReaderCB::ms_sidSet;

SSessionReader::SSessionReader(LinkoraSdkClient& client, int sid) : m_client(client), m_sid(sid), m_parser(*this) {}

SSessionReader::~SSessionReader() = default;

void SSessionReader::addChannel(int chid, const std::shared_ptr<ChannelSocket>& socket) {
    std::shared_ptr<ChannelSocket> replaced;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto& entry = m_channels[chid];
        replaced.swap(entry);
        entry = socket;
    }
    if (replaced && replaced != socket) {
        replaced->close();
    }
}

void SSessionReader::delChannel(int chid, const ChannelSocket* only) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_channels.find(chid);
    if (it != m_channels.end() && (!only || it->second.get() == only)) {
        m_channels.erase(it);
    }
}

int SSessionReader::size() {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_channels.size());
}

bool SSessionReader::_getChSocket(int chid, std::shared_ptr<ChannelSocket>& out) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_channels.find(chid);
    if (it == m_channels.end()) {
        return false;
    }
    out = it->second;
    return true;
}

int SSessionReader::processData(const char* data, int len) {
    return m_parser.processData(data, len);
}

int SSessionReader::readSession(char* buf, int len) {
    return m_client.rdSession(m_sid, buf, len);
}

void SSessionReader::_DataParser::_onChid(const unsigned char& chid) {
    m_socket.reset();
    if (!m_reader._getChSocket(chid, m_socket)) {
        VKLOG_DBG("CH:%d seems to be already disconnected.", static_cast<int>(chid));
    }
    // The frame is read to its end either way.
}

void SSessionReader::_DataParser::_onHeaderComplete(int chid, int len) {
    ChParserC::_onHeaderComplete(chid, len);
    m_frameLen = len;
    if (len != 0) {
        return;
    }
    if (m_socket) {
        VKLOG_DBG("[CH:%d] Arrived Zero length packet from Server!!", chid);
        m_socket->setClosing();
    } else {
        VKLOG_DBG("[CH:%d] Though Zero length packet from Server is arrived, the channel seems to be already "
                  "disconnected.",
                  chid);
    }
}

int SSessionReader::_DataParser::_xferData(const char* data, int len) {
    if (!m_socket) {
        VKLOG_DBG("Received Data(len:%d) is ignored.", len);
        return len;
    }
    const int n = m_socket->onDataArrived(data, len);
    if (n < 0) {
        m_socket.reset();
    }
    return n;
}

void SSessionReader::_DataParser::_onXferComplete() {
    // Bodies are the device's own traffic: only their size is traced.
    VKLOG_CMD("[S==>C] BODY [CH:%d LEN:%d]", currentChid(), m_frameLen);
    m_socket.reset();
}

SSessionReaderCB::SSessionReaderCB(LinkoraSdkClient& client, int sid) : SSessionReader(client, sid) {
    {
        std::lock_guard<std::mutex> lock(m_staticLock);
        ms_sidSet.insert(sid);
    }
    client.registDataCB(sid, &SSessionReaderCB::dataCB, this);
}

SSessionReaderCB::~SSessionReaderCB() {
    std::lock_guard<std::mutex> lock(m_staticLock);
    ms_sidSet.erase(sessionId());
    // A null callback removes it; registering under the lock keeps a parse from starting.
    client().registDataCB(sessionId(), nullptr, this);
}

void SSessionReaderCB::dataCB(int sid, const char* data, int len, void* context) {
    std::lock_guard<std::mutex> lock(m_staticLock);
    if (!context || !ms_sidSet.count(sid)) {
        return;
    }
    static_cast<SSessionReaderCB*>(context)->processData(data, len);
}

} // namespace tavosip
