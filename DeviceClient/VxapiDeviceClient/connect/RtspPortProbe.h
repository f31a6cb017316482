#pragma once

#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vantora::Device {

// One RTSP OPTIONS request to a device, for the check of whether its RTSP port can be
// reached directly. The RTSP client's socket does the work; this is all the device client
// asks of it.
class RtspPortProbe {
public:
    struct Result {
        bool isSuccess = false; // status 200
        std::string message;    // the status line's reason, or the failure text
    };
    using Completion = std::function<void(const Result&)>;

    virtual ~RtspPortProbe() = default;

    // Sends OPTIONS to the probe's URL and calls `done` once with the outcome (a time-out,
    // a connection failure or an error status count as not reachable).
    virtual void Options(const Completion& done) = 0;
    virtual void Close() = 0;
};

using RtspPortProbeFactory = std::function<std::shared_ptr<RtspPortProbe>(
    boost::asio::io_context& context, const std::string& url, const std::string& user, const std::string& password,
    std::uint32_t timeoutSec, std::uint16_t defaultPort)>;

// The probe over the RTSP client's TCP socket.
std::shared_ptr<RtspPortProbe> makeRtspSocketProbe(boost::asio::io_context& context, const std::string& url,
                                                   const std::string& user, const std::string& password,
                                                   std::uint32_t timeoutSec, std::uint16_t defaultPort);

} // namespace Vantora::Device
