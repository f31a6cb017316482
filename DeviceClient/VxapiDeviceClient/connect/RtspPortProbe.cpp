#include "RtspPortProbe.h"

#include "Logging.h"
#include "RtspSocket.h"

namespace Vantora::Device {
namespace {

class SocketProbe : public RtspPortProbe {
public:
    SocketProbe(boost::asio::io_context& context, const std::string& url, const std::string& user,
                const std::string& password, std::uint32_t timeoutSec, std::uint16_t defaultPort)
        : m_url(url), m_socket(std::make_shared<Rtsp::RtspSocket>(context, url, user, password)) {
        m_socket->SetEventCallback(
            [](const std::shared_ptr<Rtsp::RtspEvent>&) { VLOG_DEBUG(kNoTag, "checkRtspPort() : Event Callback."); });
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

} // namespace

std::shared_ptr<RtspPortProbe> makeRtspSocketProbe(boost::asio::io_context& context, const std::string& url,
                                                   const std::string& user, const std::string& password,
                                                   std::uint32_t timeoutSec, std::uint16_t defaultPort) {
    return std::make_shared<SocketProbe>(context, url, user, password, timeoutSec, defaultPort);
}

} // namespace Vantora::Device
