#include "RtspPortProbe.h"

#include "Logging.h"

#include <boost/asio/post.hpp>

#if __has_include("RtspSocket.h")
#include "RtspSocket.h"
#define VANTORA_HAVE_RTSP_SOCKET 1
#endif

namespace Vantora::Device {
namespace {

#ifdef VANTORA_HAVE_RTSP_SOCKET

class SocketProbe : public RtspPortProbe {
public:
    SocketProbe(boost::asio::io_context& context, const std::string& url, const std::string& user,
                const std::string& password, std::uint32_t timeoutSec, std::uint16_t defaultPort)
        : m_url(url), m_socket(std::make_shared<Rtsp::RtspSocket>(context, url, user, password)) {
        m_socket->SetEventCallback(
            [](const std::shared_ptr<Rtsp::RtspEvent>&) { VLOG_DEBUG("", "checkRtspPort() : Event Callback."); });
        m_socket->Initialize(timeoutSec, defaultPort, Rtsp::TransportMethod::TcpInterleaved);
        m_socket->SetBindIp("");
    }

    void Options(const Completion& done) override {
        m_socket->Write("OPTIONS", m_url, "", [done](const std::shared_ptr<Rtsp::RtspSocketResponse>& response) {
            Result result;
            if (response) {
                result.isSuccess = response->isSuccess;
                result.message = response->message;
            }
            done(result);
        });
    }

    void Close() override { m_socket->Close(); }

private:
    std::string m_url;
    std::shared_ptr<Rtsp::RtspSocket> m_socket;
};

#else

// Until the RTSP client's socket is part of the build, the port counts as not reachable,
// so media falls back to the HTTP tunnel, which every device offers.
class UnavailableProbe : public RtspPortProbe {
public:
    explicit UnavailableProbe(boost::asio::io_context& context) : m_context(context) {}

    void Options(const Completion& done) override {
        boost::asio::post(m_context, [done] { done(Result{false, "RTSP client not available"}); });
    }
    void Close() override {}

private:
    boost::asio::io_context& m_context;
};

#endif

} // namespace

std::shared_ptr<RtspPortProbe> makeRtspSocketProbe(boost::asio::io_context& context, const std::string& url,
                                                   const std::string& user, const std::string& password,
                                                   std::uint32_t timeoutSec, std::uint16_t defaultPort) {
#ifdef VANTORA_HAVE_RTSP_SOCKET
    return std::make_shared<SocketProbe>(context, url, user, password, timeoutSec, defaultPort);
#else
    (void)url;
    (void)user;
    (void)password;
    (void)timeoutSec;
    (void)defaultPort;
    return std::make_shared<UnavailableProbe>(context);
#endif
}

} // namespace Vantora::Device
