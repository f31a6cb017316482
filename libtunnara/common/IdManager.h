#pragma once

// Round-robin pool of integer ids 0..max-1: a freed id is not handed out again at once.

#include <mutex>
#include <set>

namespace tavosip {

class IdManager {
public:
    explicit IdManager(int max);
    ~IdManager();
    IdManager(const IdManager&) = delete;
    IdManager& operator=(const IdManager&) = delete;

    // The next free id at or after the round-robin position; -1 when all are in use.
    int AllocateID();
    bool ReleaseID(int id);
    bool IsValid(int id);
    // The same test without the lock, for callers that hold it.
    bool isUsed(int id) const;
    int Count();
    int GetMax() const { return m_max; }

private:
    std::mutex m_lock;
    std::set<int> m_used;
    int m_next = 0;
    int m_max;

    static int ms_seedID;
    static std::mutex ms_seedLock;
};

} // namespace tavosip
