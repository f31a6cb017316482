#pragma once

namespace Vantora::Device {

// One open media stream of a device, with its RTSP client. What the teardown of the
// device client needs of it.
class MediaAgent {
public:
    virtual ~MediaAgent() = default;
    // Tears the stream's RTSP client down and drops its stream handlers.
    virtual void close() = 0;
};

} // namespace Vantora::Device
