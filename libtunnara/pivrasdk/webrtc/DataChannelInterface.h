#pragma once

#include <cstdint>
#include <string>

#include "webrtc/RtcTypes.h"

namespace pivrartc {

// Events of one data channel, all delivered on the connection's signalling thread.
class DataChannelObserver {
public:
    virtual void OnStateChange() = 0;
    virtual void OnMessage(const DataBuffer& buffer) = 0;
    virtual void OnBufferedAmountChange(uint64_t sentDataSize) {}
    virtual ~DataChannelObserver() = default;
};

class DataChannelInterface {
public:
    virtual ~DataChannelInterface() = default;

    // Messages that arrived while no observer was registered are delivered to it, in order.
    virtual void RegisterObserver(DataChannelObserver* observer) = 0;
    // Once it returns no event reaches the observer any more.
    virtual void UnregisterObserver() = 0;

    virtual std::string label() const = 0;
    // -1 until the transport has given the channel its stream id.
    virtual int id() const = 0;
    virtual DataState state() const = 0;
    virtual uint64_t buffered_amount() const = 0;
    // Queues one message; false when the channel is not open or the engine refuses it.
    virtual bool Send(const DataBuffer& buffer) = 0;
    // Starts closing and returns at once.
    virtual void Close() = 0;
};

} // namespace pivrartc
