#include "ServerDeviceCB.h"

#include "ClientAgent.h"
#include "DebugLog.h"
#include "LinkoraSdkClient.h"
#include "MyDataSession.h"
#include "SSessionReader.h"

namespace tavosip {

std::mutex ServerDeviceCB::m_staticLock;
std::set<int> ServerDeviceCB::ms_sidSet;

ServerDeviceCB::ServerDeviceCB(LinkoraSdkClient& client, const std::string& uid, ClientAgent* agent)
    : ServerDevice(client, uid, agent) {}

ServerDeviceCB::~ServerDeviceCB() {
    {
        std::lock_guard<std::mutex> lock(m_staticLock);
        if (m_registeredCtrlSid >= 0) {
            m_client.registDataCB(m_registeredCtrlSid, nullptr, this);
            ms_sidSet.erase(m_registeredCtrlSid);
            m_client.registPeerClose(m_registeredCtrlSid, nullptr, this);
        }
    }
    VKLOG_DBG("~ServerDeviceCB (-) ####");
}

std::shared_ptr<SSessionReader> ServerDeviceCB::createSessionReader(int sid) {
    return std::make_shared<SSessionReaderCB>(m_client, sid);
}

void ServerDeviceCB::_registTemporalCB() {
    std::lock_guard<std::mutex> lock(m_staticLock);
    const int ctrl = m_ctrlSession.sid();
    m_registeredCtrlSid = ctrl;
    ms_sidSet.insert(ctrl);
    for (auto& entry : m_dataSessions) {
        ms_sidSet.insert(entry.first);
    }
    m_client.registDataCB(ctrl, &ServerDeviceCB::ctrlCB, this);
    for (auto& entry : m_dataSessions) {
        m_client.registDataCB(entry.first, &ServerDeviceCB::ctrlCB, this);
    }
    m_client.registPeerClose(ctrl, &ServerDeviceCB::peerCloseCB, this);
}

void ServerDeviceCB::_unregistTemporalCB() {
    std::lock_guard<std::mutex> lock(m_staticLock);
    for (auto& entry : m_dataSessions) {
        ms_sidSet.erase(entry.first);
    }
}

void ServerDeviceCB::postInit() {
    _registTemporalCB();
    try {
        initSessions();
    } catch (...) {
        _unregistTemporalCB();
        throw;
    }
    _unregistTemporalCB();
    startHeartbeatThread();
}

void ServerDeviceCB::ctrlCB(int sid, const char* data, int len, void* device) {
    std::lock_guard<std::mutex> lock(m_staticLock);
    if (!device || !ms_sidSet.count(sid)) {
        return;
    }
    static_cast<ServerDeviceCB*>(device)->processResponse(data, len);
}

void ServerDeviceCB::peerCloseCB(int sid, void* device) {
    VKLOG_INF("ServerDeviceCB::peerCloseCB(SID:%d) (+)", sid);
    ClientAgent* agent = nullptr;
    std::string uid;
    {
        // Held while the device is touched: its destructor takes the same lock.
        std::lock_guard<std::mutex> lock(m_staticLock);
        if (!device || ms_sidSet.erase(sid) == 0) {
            VKLOG_INF("ServerDeviceCB::peerCloseCB(SID:%d) (-)", sid);
            return;
        }
        auto* self = static_cast<ServerDeviceCB*>(device);
        VKLOG_DBG("pDevice->_delAllChannels (+) uid:%s", self->m_uid.c_str());
        self->_delAllChannels();
        VKLOG_DBG("pDevice->_delAllChannels (-)");
        agent = self->m_agent;
        uid = self->m_uid;
    }
    if (agent) {
        VKLOG_DBG("agent->removeServerDevice (+)");
        agent->removeServerDevice(uid);
        VKLOG_DBG("agent->removeServerDevice (-)");
    }
    VKLOG_INF("ServerDeviceCB::peerCloseCB(SID:%d) (-)", sid);
}

} // namespace tavosip
