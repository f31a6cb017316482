#pragma once

// Socket and tunnel calls of the local proxy.

#include <ctime>
#include <string>

namespace tunnara {

class Utility {
public:
    // A TCP, non-blocking tunnel connection to a device port: its id, negative on failure;
    // may throw tavosip::Exception_t.
    static int OpenSIP(void* vesko, const std::string& uid, const std::string& subID, int devicePort);
    static bool CloseSIP(void* vesko, int id);
    static void CloseSocket(int sock);
    static int ReadSocket(int sock, char* buffer, int size);
    // Bytes sent; 0 when the socket would block (after a 10 ms pause); -1 on failure.
    static int SendSocket(int sock, const char* data, int length);
    static void GetTime(timespec& time);
};

} // namespace tunnara
