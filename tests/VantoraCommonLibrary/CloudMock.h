#pragma once

#include "PeerProcess.h"
#include "TestPaths.h"

#include <map>
#include <string>
#include <vector>

namespace Vantora::Test {

// One request as the cloud mock received it.
struct CloudRequest {
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

// The HTTPS stand-in of the cloud REST service (cloud_mock.py under Debian's python3) on a
// loopback port it binds itself, with a server certificate of a test CA made by the openssl
// command line. The process-wide trust file (SSL_CERT_FILE) points at that CA while it lives.
class CloudMock {
public:
    CloudMock() = default;
    ~CloudMock();

    // Starts the mock with the given scenario (JSON text, see cloud_mock.py). Empty when up,
    // else why not.
    std::string Start(const std::string& scenarioJson = "{}");

    std::string host() const { return "127.0.0.1"; }
    std::string port() const { return std::to_string(m_port); }
    const TempDir& dir() const { return m_dir; }
    std::vector<CloudRequest> Requests() const;

    // A second CA with a server certificate, for refused-trust cases.
    std::string MakeOtherCa();

private:
    TempDir m_dir;
    PeerProcess m_process;
    unsigned short m_port = 0;
};

} // namespace Vantora::Test
