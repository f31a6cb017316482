#pragma once

#include <mutex>

namespace Vantora::Device {

// Finds a local TCP port that is free at the moment of the probe. Probes are serialised
// process-wide, so two device clients never get the same port from one probe sequence.
class AvailableTcpPort {
public:
    static AvailableTcpPort& getInstance();

    // False when no listener could be opened.
    bool getPort(unsigned short& port);

private:
    AvailableTcpPort() = default;

    std::mutex m_mutex;
};

} // namespace Vantora::Device
