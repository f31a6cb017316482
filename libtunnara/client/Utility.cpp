#include "Utility.h"

#include "DebugLog.h"
#include "TavoUtil.h"
#include "Vesko.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace tunnara {

int Utility::OpenSIP(void* vesko, const std::string& uid, const std::string& subID, int devicePort) {
    return Vesko_OpenConnectionEx(vesko, uid.c_str(), subID.c_str(), devicePort, true, false);
}

bool Utility::CloseSIP(void* vesko, int id) {
    return Vesko_CloseConnection(vesko, id);
}

void Utility::CloseSocket(int sock) {
    if (sock < 0) {
        return;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

int Utility::ReadSocket(int sock, char* buffer, int size) {
    return static_cast<int>(::recv(sock, buffer, static_cast<size_t>(size), 0));
}

int Utility::SendSocket(int sock, const char* data, int length) {
    // No SIGPIPE: a local client that went away must not end the embedding program.
    const ssize_t n = ::send(sock, data, static_cast<size_t>(length), MSG_NOSIGNAL);
    if (n >= 0) {
        return static_cast<int>(n);
    }
    if (errno == EINTR) {
        return 0;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // Wait until the socket takes bytes again, at most as long as the old fixed pause.
        pollfd writable{sock, POLLOUT, 0};
        ::poll(&writable, 1, 10);
        VKLOG_FAT("[SOCK:%d] WouldBlock (ret:%d, err:%d)", sock, -1, EWOULDBLOCK);
        return 0;
    }
    return -1;
}

void Utility::GetTime(timespec& time) {
    clock_gettime(CLOCK_MONOTONIC, &time);
}

} // namespace tunnara
