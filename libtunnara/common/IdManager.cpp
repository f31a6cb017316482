#include "IdManager.h"

#include "DebugLog.h"

#include <algorithm>

namespace tavosip {

int IdManager::ms_seedID = 0;
std::mutex IdManager::ms_seedLock;

IdManager::IdManager(int max) : m_max(std::max(max, 0)) {
    std::lock_guard<std::mutex> lock(ms_seedLock);
    if (m_max > 0) {
        m_next = ms_seedID % m_max;
        ms_seedID = (ms_seedID + 1) % m_max;
    }
}

IdManager::~IdManager() {
    std::lock_guard<std::mutex> lock(m_lock);
    for (int id : m_used) {
        VKLOG_WRN("ID(%d) is still alive!", id);
    }
    m_used.clear();
}

int IdManager::AllocateID() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (static_cast<int>(m_used.size()) >= m_max) {
        VKLOG_FAT("ID is full!!!");
        return -1;
    }
    int id = m_next;
    while (m_used.count(id)) {
        id = (id + 1) % m_max;
    }
    m_used.insert(id);
    m_next = (id + 1) % m_max;
    return id;
}

bool IdManager::ReleaseID(int id) {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_used.erase(id) > 0;
}

bool IdManager::IsValid(int id) {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_used.count(id) > 0;
}

bool IdManager::isUsed(int id) const {
    return m_used.count(id) > 0;
}

int IdManager::Count() {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_used.size());
}

} // namespace tavosip
