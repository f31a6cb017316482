#pragma once

// Channel socket whose read and write return at once.

#include "ChannelSocket.h"

namespace tavosip {

class ChSocketNonblock : public ChannelSocket {
public:
    using ChannelSocket::ChannelSocket;

    int read(char* buf, int len) override;
    int write(const char* data, int len) override;
    int onDataArrived(const char* data, int len) override;
    bool isBlocking() const override { return false; }
};

} // namespace tavosip
