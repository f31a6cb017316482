#pragma once

// Channel socket whose read waits for data and whose write waits for room.

#include "ChannelSocket.h"

namespace tavosip {

class ChSocketBlock : public ChannelSocket {
public:
    using ChannelSocket::ChannelSocket;

    int read(char* buf, int len) override;
    int write(const char* data, int len) override;
    int onDataArrived(const char* data, int len) override;
    bool isBlocking() const override { return true; }

private:
    // Buffer of the read that waits: arriving bytes go straight into it.
    struct _WaitBuf {
        char* next = nullptr;
        int wanted = 0;
        int delivered = 0;
    };
    _WaitBuf m_wait;
    bool m_readWaiting = false;
};

} // namespace tavosip
