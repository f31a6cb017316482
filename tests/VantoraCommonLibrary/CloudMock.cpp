#include "CloudMock.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Vantora::Test {
namespace {

constexpr const char* kPython = "/usr/bin/python3";

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

// A CA and a server certificate for 127.0.0.1 signed by it, named <prefix>ca.crt,
// <prefix>server.crt and <prefix>server.key in `dir`.
bool makeCertificates(const std::string& dir, const std::string& prefix) {
    const std::string d = dir + "/" + prefix;
    std::ofstream(d + "server.ext") << "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n";
    return run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
               "'/CN=Vantora Test CA' -keyout " + d + "ca.key -out " + d + "ca.crt 2>/dev/null") &&
           run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj '/CN=127.0.0.1' -keyout " +
               d + "server.key -out " + d + "server.csr 2>/dev/null") &&
           run("openssl x509 -req -days 2 -in " + d + "server.csr -CA " + d + "ca.crt -CAkey " + d +
               "ca.key -CAcreateserial -extfile " + d + "server.ext -out " + d + "server.crt 2>/dev/null");
}

} // namespace

CloudMock::~CloudMock() {
    m_process.Stop();
    ::unsetenv("SSL_CERT_FILE");
}

std::string CloudMock::Start(const std::string& scenarioJson) {
    if (FindProgram(kPython).empty()) {
        return "program '/usr/bin/python3' is missing: install the Debian package python3";
    }
    if (FindProgram("openssl").empty()) {
        return "program 'openssl' is missing: install the Debian package openssl";
    }
    if (!makeCertificates(m_dir.path(), "")) {
        return "openssl could not make the test certificates";
    }
    std::ofstream(m_dir.file("scenario.json")) << scenarioJson;
    std::ofstream(m_dir.file("requests.jsonl")).flush();
    // Port 0: the mock binds what the kernel gives it and names it, so that no other test can
    // take the port between its choice and the bind.
    m_port = 0;
    const std::string script = std::string(VANTORA_SOURCE_DIR) + "/tests/VantoraCommonLibrary/cloud_mock.py";
    if (!m_process.Start({kPython, script, "--port", "0", "--cert", m_dir.file("server.crt"), "--key",
                          m_dir.file("server.key"), "--log", m_dir.file("requests.jsonl"), "--scenario",
                          m_dir.file("scenario.json")},
                         {}, m_dir.file("mock.log"))) {
        return m_process.error();
    }
    m_port = PortAfter(m_process.WaitForLogLine("READY "), "READY ");
    if (m_port == 0) {
        return "cloud mock did not come up: " + m_process.error();
    }
    ::setenv("SSL_CERT_FILE", m_dir.file("ca.crt").c_str(), 1);
    return {};
}

std::string CloudMock::MakeOtherCa() {
    return makeCertificates(m_dir.path(), "other-") ? m_dir.file("other-ca.crt") : std::string();
}

std::vector<CloudRequest> CloudMock::Requests() const {
    std::vector<CloudRequest> requests;
    std::ifstream in(m_dir.file("requests.jsonl"));
    std::string line;
    while (std::getline(in, line)) {
        rapidjson::Document entry;
        entry.Parse(line.c_str());
        if (entry.HasParseError() || !entry.IsObject()) {
            continue;
        }
        CloudRequest request;
        request.method = entry["method"].GetString();
        request.target = entry["target"].GetString();
        request.body = entry["body"].GetString();
        for (const auto& header : entry["headers"].GetObject()) {
            request.headers[header.name.GetString()] = header.value.GetString();
        }
        requests.push_back(std::move(request));
    }
    return requests;
}

} // namespace Vantora::Test
