#pragma once

#include "RtspSocket.h"

namespace Vantora::Rtsp {

// RTSP through two HTTP/1.1 connections tied by "x-sessioncookie": the GET connection
// brings replies and interleaved data, the POST connection takes Base64-encoded requests.
class RtspHttpSocket : public RtspSocket {
public:
    RtspHttpSocket(boost::asio::io_context& ioContext, const std::string& url, const std::string& user,
                   const std::string& password);
    ~RtspHttpSocket() override;

    bool Initialize(uint32_t timeoutSec, uint16_t defaultPort, TransportMethod method) override;
    bool IsConnected() override;
    void Close() override;

protected:
    void Connect() override;
    void HandleAsyncConnect(const boost::system::error_code& ec) override;
    virtual void HandleAsyncConnect2(const boost::system::error_code& ec);
    void MakeRequest(const std::shared_ptr<RtspSocketRequest>& request, std::ostringstream& out) override;
    std::string EncodeControlText(const std::string& plain) override;

    void MakeHttpGetMessage(std::ostringstream& out);
    void MakeHttpPostMessage(std::ostringstream& out);
    void SendCurrentRequest();

    // Writes the GET request on the GET connection, then reads its answer.
    void WriteHttpGet();
    // Reads until the GET answer's header block is in the read buffer.
    void ReadHttpAnswer();
    void HandleHttpAnswer(const std::string& headerText);
    // The GET answer was 200: connect the POST connection.
    virtual void ConnectPost();
    // The POST request is written: the tunnel is up.
    void TunnelEstablished(const char* logPrefix, const char* logLine);
    // Whether a 401 to the GET is answered with a new, authorised attempt.
    virtual bool RetriesHttpDigest() const { return true; }
    virtual const char* Tag() const { return "[RTSP-HTTP] "; }
    void CloseSockets();

    std::string sessionCookie;
    bool httpAuthRetried = false;
    bool retryingConnect = false;
};

} // namespace Vantora::Rtsp
