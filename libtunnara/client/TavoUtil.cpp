#include "TavoUtil.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace tavoutil {

const std::string deviceid_localhost;
const std::string category_ip = "ip";
const std::string category_deviceinfo = "deviceinfo";

namespace {
std::mutex gProbeLock;
std::string& probeAddress() {
    static std::string* address = new std::string("8.8.8.8");
    return *address;
}
} // namespace

long getUptime() {
    // The boot time is the time of day minus the time spent since boot (suspend included).
    timeval now{};
    timespec sinceBoot{};
    if (gettimeofday(&now, nullptr) != 0 || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0) {
        return -1;
    }
    const long long nowUs = static_cast<long long>(now.tv_sec) * 1000000 + now.tv_usec;
    const long long bootUs = nowUs - (static_cast<long long>(sinceBoot.tv_sec) * 1000000 + sinceBoot.tv_nsec / 1000);
    if (bootUs <= 0) {
        return -1;
    }
    return static_cast<long>((nowUs - bootUs) / 1000000);
}

void usleep(unsigned long us) {
    if (us == 0) {
        return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(us));
}

void msleep(int ms) {
    if (ms > 0) {
        usleep(static_cast<unsigned long>(ms) * 1000UL);
    }
}

void sleep(int s) {
    if (s > 0) {
        std::this_thread::sleep_for(std::chrono::seconds(s));
    }
}

int initTimevalue(int ms, timeval& tv) {
    tv.tv_sec = 0;
    tv.tv_usec = static_cast<suseconds_t>(ms) * 1000;
    return static_cast<int>(tv.tv_usec);
}

void getElapsedTimespec(int s, timespec& ts) {
    timeval now{};
    gettimeofday(&now, nullptr);
    ts.tv_sec = now.tv_sec + s;
    ts.tv_nsec = static_cast<long>(now.tv_usec) * 1000;
}

void getTokens(const std::string& text, std::vector<std::string>& out, char sep) {
    std::string run;
    for (char c : text) {
        if (c == sep || c == '\t' || c == '\n' || c == '\r') {
            if (!run.empty()) {
                out.push_back(run);
                run.clear();
            }
        } else {
            run.push_back(c);
        }
    }
    if (!run.empty()) {
        out.push_back(run);
    }
}

void strToupper(std::string& text) {
    for (auto& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

void strTolower(std::string& text) {
    for (auto& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

std::string completeStringWithNull(const char* chunk, int len, std::string& pending) {
    if (chunk && len > 0) {
        pending.append(chunk, static_cast<size_t>(len));
    }
    const auto nul = pending.find('\0');
    if (nul == std::string::npos) {
        return std::string();
    }
    std::string complete = pending.substr(0, nul);
    pending.erase(0, nul + 1);
    return complete;
}

int tcpConnect(const std::string& ip, int port, int sock) {
    const bool created = sock < 0;
    if (created) {
        sock = ::socket(AF_INET, SOCK_STREAM, 0);
        if (sock < 0) {
            return sock;
        }
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    int rc = -1;
    if (port > 0 && port <= 65535 && inet_pton(AF_INET, ip.c_str(), &addr.sin_addr) == 1) {
        rc = ::connect(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    }
    if (rc < 0) {
        if (created) {
            ::close(sock);
        }
        return rc;
    }
    return sock;
}

int sockClose(int fd) {
    return ::close(fd);
}

int sockWrite(int fd, const char* data, int len) {
    int done = 0;
    while (done < len) {
        // A peer that went away must give an error here, not end the process.
        const ssize_t n = ::send(fd, data + done, static_cast<size_t>(len - done), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return static_cast<int>(n);
        }
        done += static_cast<int>(n);
    }
    return len;
}

int sockRead(int fd, char* buf, int len) {
    int done = 0;
    while (done < len) {
        const ssize_t n = ::read(fd, buf + done, static_cast<size_t>(len - done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return static_cast<int>(n);
        }
        if (n == 0) {
            return done;
        }
        done += static_cast<int>(n);
    }
    return len;
}

void setLocalIpProbeAddress(const std::string& ipv4) {
    std::lock_guard<std::mutex> lock(gProbeLock);
    probeAddress() = ipv4;
}

std::string localIpProbeAddress() {
    std::lock_guard<std::mutex> lock(gProbeLock);
    return probeAddress();
}

bool getAvailableLocalIP(std::string& out) {
    const std::string target = localIpProbeAddress();
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        return false;
    }
    bool ok = false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(53);
    if (inet_pton(AF_INET, target.c_str(), &addr.sin_addr) == 1 &&
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0) {
        sockaddr_in local{};
        socklen_t len = sizeof(local);
        char text[INET_ADDRSTRLEN] = {0};
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) == 0 &&
            inet_ntop(AF_INET, &local.sin_addr, text, sizeof(text))) {
            out = text;
            ok = true;
        }
    }
    ::close(fd);
    return ok;
}

} // namespace tavoutil
