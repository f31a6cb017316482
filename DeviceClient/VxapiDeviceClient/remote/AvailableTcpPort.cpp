/*
 * Binds a throwaway listening socket to port 0, reads back the number the kernel picked and closes
 * the socket, so the caller learns a port that was free a moment ago but holds no reservation on
 * it.
 */
#include "AvailableTcpPort.h"

#include "Logging.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Vantora::Device {

AvailableTcpPort& AvailableTcpPort::getInstance() {
    static AvailableTcpPort instance;
    return instance;
}

bool AvailableTcpPort::getPort(unsigned short& port) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = 0;  // the kernel chooses
    socklen_t length = sizeof(address);
    // getsockname overwrites address with the chosen port. If one of the three calls fails, the
    // caller's port stays unchanged.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::listen(fd, 1) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(fd);
    if (!bound) {
        return false;
    }
    port = ntohs(address.sin_port);
    VLOG_INFO(kNoTag, "Available Tcp Port is {}", port);
    return true;
}

} // namespace Vantora::Device
