#include "TcpReader.h"

#include "DebugLog.h"
#include "TavoUtil.h"
#include "Utility.h"
#include "Vesko.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <vector>

namespace tunnara {

namespace {
constexpr int kReadChunk = 10000;
}

TcpReader::TcpReader(void* vesko) : ProxyClients(true), m_vesko(vesko) {
    if (::pipe2(m_wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        m_wake[0] = m_wake[1] = -1;
    }
    Start();
}

TcpReader::~TcpReader() {
    Stop();
    for (int fd : m_wake) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void TcpReader::wake() {
    if (m_wake[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(m_wake[1], &byte, 1);
    }
}

void TcpReader::drainWake() {
    char buf[64];
    while (m_wake[0] >= 0 && ::read(m_wake[0], buf, sizeof(buf)) > 0) {
    }
}

void TcpReader::Print() {
    std::lock_guard<std::mutex> lock(m_lock);
    for (const auto& entry : m_clients) {
        const int id = entry.second.id;
        VKLOG_INF("[%p] SOCK:%d SID:%d ID:%d CH:%d", static_cast<void*>(this), entry.first, id,
                  static_cast<int>(static_cast<unsigned>(id) >> 16), id & 0xFF);
    }
}

void TcpReader::threadBody() {
    char name[32];
    std::snprintf(name, sizeof(name), "TcpRead:%d", ThreadTag());
    SetThreadName(name);
    while (IsRunning()) {
        const std::vector<std::pair<int, int>> copied = aliveClients();  // socket, id
        std::vector<pollfd> fds;
        fds.reserve(copied.size() + 1);
        if (m_wake[0] >= 0) {
            fds.push_back({m_wake[0], POLLIN, 0});
        }
        const size_t first = fds.size();
        for (const auto& entry : copied) {
            fds.push_back({entry.first, POLLIN, 0});
        }
        if (copied.empty()) {
            // Nothing to serve: a short wait that a stop cuts short.
            ::poll(fds.data(), static_cast<nfds_t>(fds.size()), 100);
            drainWake();
            continue;
        }
        const int ret = ::poll(fds.data(), static_cast<nfds_t>(fds.size()), 1000);
        if (ret < 0) {
            if (errno == EINTR) {
                continue;
            }
            VKLOG_ERR("[SIP] select failed. ret:%d errno:%d copySessionSize:%d", ret, errno,
                      static_cast<int>(copied.size()));
            for (const auto& entry : copied) {
                VKLOG_DBG(" - SOCK:%d (size:%d)", entry.first, 1);
            }
            tavoutil::msleep(100);
            continue;
        }
        if (first > 0 && fds[0].revents) {
            drainWake();
        }
        for (size_t i = 0; i < copied.size() && IsRunning(); ++i) {
            if (!(fds[first + i].revents & (POLLIN | POLLHUP | POLLERR))) {
                continue;
            }
            const int sock = copied[i].first;
            const int id = copied[i].second;
            recordOutcome(sock, id, tcpRead(sock, id));
        }
    }
}

bool TcpReader::tcpRead(int sock, int id) {
    const int sid = static_cast<int>(static_cast<unsigned>(id) >> 16);
    const int ch = id & 0xFF;
    char buffer[kReadChunk];
    // The poll of the thread body said readable: read what is there now.
    const int n = Utility::ReadSocket(sock, buffer, kReadChunk);
    if (n == 0) {
        VKLOG_APP("[SIP][SOCK:%d SID:%d ID:%d CH:%d] Disconnected from Web(%d)", sock, id, sid, ch, errno);
        return false;
    }
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            return true;  // readiness without bytes: nothing lost, try again
        }
        VKLOG_ERR("[SIP][SOCK:%d SID:%d ID:%d CH:%d] read failed(ret:%d errno:%d)", sock, id, sid, ch, n, errno);
        return false;
    }
    VKLOG_RAW("[SIP][SOCK:%d SID:%d ID:%d CH:%d] : [NVR]            [Proxy] <<<<<<<<<< [Web] SIZE:%d", sock, id, sid,
              ch, n);
    int done = 0;
    while (done < n) {
        const int ret = Vesko_Write(m_vesko, id, buffer + done, n - done);
        if (ret == 0) {
            VKLOG_WRN("[SIP][SOCK:%d SID:%d ID:%d CH:%d] Vesko_Write: WouldBlock", sock, id, sid, ch);
            if (!IsRunning()) {
                return false;
            }
            // The tunnel's out ring is full: wait until the session's writer makes room.
            std::set<int> readIds;
            std::set<int> writeIds{id};
            Vesko_Select(m_vesko, readIds, writeIds, 1);
            continue;
        }
        if (ret < 0) {
            VKLOG_ERR("[SIP][SOCK:%d SID:%d ID:%d CH:%d] Vesko_Write ERROR(ret:%d err:%d)", sock, id, sid, ch, ret,
                      errno);
            return false;
        }
        done += ret;
    }
    VKLOG_RAW("[SIP][SOCK:%d SID:%d ID:%d CH:%d] : [NVR] <<<<<<<<<< [Proxy]            [Web] SIZE:%d", sock, id, sid,
              ch, n);
    return true;
}

} // namespace tunnara
