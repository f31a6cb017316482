#include "ClientAgent.h"

#include "DebugLog.h"
#include "LinkoraSdkClient.h"
#include "NotifyWaiting.h"
#include "ServerDevice.h"
#include "ServerDeviceCB.h"

#include <chrono>
#include <iostream>
#include <new>
#include <vector>

namespace tavosip {

ClientAgent::ClientAgent(LinkoraSdkClient& client) : m_client(client) {
    m_client.initSipSystem();
    m_client.connectSipSystem();
    startKeepConnection();
}

ClientAgent::~ClientAgent() {
    {
        std::lock_guard<std::mutex> lock(m_waitLock);
        m_stop = true;
    }
    m_keepCond.notify_all();
    if (m_keepThread.joinable()) {
        m_keepThread.join();
    }
    std::map<int, std::shared_ptr<ServerDevice>> byId;
    std::map<std::string, std::shared_ptr<ServerDevice>> byUid;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        byId.swap(m_devicesById);
        byUid.swap(m_devicesByUid);
    }
    // Devices go here, outside the lock: a peer close in progress may still call in.
}

void ClientAgent::startKeepConnection() {
    m_keepThread = std::thread([this] { _keepConnection(); });
}

void ClientAgent::_keepConnection() {
    std::unique_lock<std::mutex> lock(m_waitLock);
    while (!m_stop) {
        lock.unlock();
        if (!m_client.isConnected()) {
            m_client.connectSipSystem();
        }
        lock.lock();
        m_keepCond.wait_for(lock, std::chrono::seconds(1), [this] { return m_stop.load(); });
    }
}

int ClientAgent::open(const std::string& uid, const std::string& subID, int port, bool isTCP, bool isBlockMode) {
    try {
        std::shared_ptr<ServerDevice> device;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            auto it = m_devicesByUid.find(uid);
            if (it == m_devicesByUid.end()) {
                device = createServer(uid);
                m_devicesByUid[uid] = device;
            } else {
                device = it->second;
            }
        }
        const int id = device->connect(subID, port, isTCP, isBlockMode);
        {
            // A connection id the device hands out again replaces the dead entry.
            std::lock_guard<std::mutex> lock(m_lock);
            m_devicesById[id] = device;
        }
        return id;
    } catch (Exception_t code) {
        std::cerr << __FILE__ << ":" << __LINE__ << ": exception=" << static_cast<int>(code) << std::endl;
        VKLOG_ERR("Exception:%d", static_cast<int>(code));
        throw;
    } catch (const std::bad_alloc& e) {
        std::cerr << __FILE__ << ":" << __LINE__ << ": bad alloc caught: " << e.what() << std::endl;
        VKLOG_FAT("Exception:%s", e.what());
        throw EXC_OUT_OF_MEMORY;
    }
}

int ClientAgent::open(const std::string& uid, int port, bool isTCP, bool isBlockMode) {
    return open(uid, std::string(), port, isTCP, isBlockMode);
}

void ClientAgent::close(int id) {
    std::shared_ptr<ServerDevice> device;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_devicesById.find(id);
        if (it == m_devicesById.end()) {
            return;
        }
        device = it->second;
        m_devicesById.erase(it);
    }
    device->disconnect(id);
    std::lock_guard<std::mutex> lock(m_lock);
    if (device->empty()) {
        auto it = m_devicesByUid.find(device->uid());
        if (it != m_devicesByUid.end() && it->second == device) {
            m_devicesByUid.erase(it);
        }
    }
}

std::shared_ptr<ServerDevice> ClientAgent::_findServerDevice(int id) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_devicesById.find(id);
    return it == m_devicesById.end() ? nullptr : it->second;
}

int ClientAgent::read(int id, char* buf, int len) {
    if (!buf || len <= 0) {
        VKLOG_ERR("invalid parameter(buf:%p, len:%d)", static_cast<void*>(buf), len);
        return ERR_INVALID_PARAMETER;
    }
    auto device = _findServerDevice(id);
    if (!device) {
        return ERR_DEVICE_NOT_FOUND;
    }
    return device->read(id, buf, len);
}

int ClientAgent::write(int id, const char* buf, int len) {
    if (!buf || len <= 0) {
        VKLOG_ERR("invalid parameter(buf:%p, len:%d)", static_cast<const void*>(buf), len);
        return ERR_INVALID_PARAMETER;
    }
    auto device = _findServerDevice(id);
    if (!device) {
        VKLOG_FAT("Not found device(sid:%d)", id);
        return ERR_DEVICE_NOT_FOUND;
    }
    return device->write(id, buf, len);
}

bool ClientAgent::getDeviceItem(int id, std::string item, std::string subID, std::string& out) {
    auto device = _findServerDevice(id);
    if (!device) {
        return false;
    }
    try {
        std::string reply;
        device->getDeviceItem(item, subID, reply);
        out = reply;
        return true;
    } catch (Exception_t code) {
        VKLOG_ERR("Exception(%d) occurred", static_cast<int>(code));
        return false;
    }
}

void ClientAgent::_classifyByDevice(const std::set<int>& ids,
                                    std::map<std::shared_ptr<ServerDevice>, std::set<int>>& out) {
    for (int id : ids) {
        auto device = _findServerDevice(id);
        if (device) {
            out[device].insert(id);
        }
    }
}

bool ClientAgent::_chkReadySessions(std::set<int>& readIds, std::set<int>& writeIds) {
    std::set<int> readyRead;
    std::set<int> readyWrite;
    if (!readIds.empty()) {
        std::map<std::shared_ptr<ServerDevice>, std::set<int>> groups;
        _classifyByDevice(readIds, groups);
        for (auto& group : groups) {
            group.first->chkReadReady(group.second);
            readyRead.insert(group.second.begin(), group.second.end());
        }
    }
    if (!writeIds.empty()) {
        std::map<std::shared_ptr<ServerDevice>, std::set<int>> groups;
        _classifyByDevice(writeIds, groups);
        for (auto& group : groups) {
            group.first->chkWriteReady(group.second);
            readyWrite.insert(group.second.begin(), group.second.end());
        }
    }
    if (readyRead.empty() && readyWrite.empty()) {
        return false;
    }
    readIds.swap(readyRead);
    writeIds.swap(readyWrite);
    return true;
}

int ClientAgent::select(std::set<int>& readIds, std::set<int>& writeIds, int timeoutSec) {
    {
        NotifyWaiting waiting;
        if (!_chkReadySessions(readIds, writeIds)) {
            waiting.wait(timeoutSec);
            if (!_chkReadySessions(readIds, writeIds)) {
                readIds.clear();
                writeIds.clear();
            }
        }
    }
    return static_cast<int>(readIds.size() + writeIds.size());
}

void ClientAgent::removeServerDevice(const std::string& uid) {
    std::vector<std::shared_ptr<ServerDevice>> dropped;
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto it = m_devicesById.begin(); it != m_devicesById.end();) {
        if (it->second && it->second->uid() == uid) {
            dropped.push_back(it->second);
            it = m_devicesById.erase(it);
        } else {
            ++it;
        }
    }
    auto it = m_devicesByUid.find(uid);
    if (it != m_devicesByUid.end()) {
        dropped.push_back(it->second);
        m_devicesByUid.erase(it);
    }
    // The lock guard goes before `dropped`: the devices are destroyed outside the lock.
}

std::shared_ptr<ServerDevice> ClientAgentCB::createServer(const std::string& uid) {
    auto device = std::make_shared<ServerDeviceCB>(m_client, uid, this);
    device->postInit();
    return device;
}

} // namespace tavosip
