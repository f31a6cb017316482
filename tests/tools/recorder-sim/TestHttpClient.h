#pragma once

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace SimTest {

namespace http = boost::beast::http;
using Response = http::response<http::string_body>;

// The response digest of RFC 7616 (qop auth), written here on its own so that the device's
// verifier is checked against an independent computation.
std::string DigestResponse(const std::string& user, const std::string& realm, const std::string& password,
                           const std::string& method, const std::string& uri, const std::string& nonce,
                           const std::string& nc, const std::string& cnonce, bool sha256);

// Parameters of a WWW-Authenticate Digest value (names lower-cased, quotes removed).
std::map<std::string, std::string> ChallengeParameters(const std::string& value);

// A small HTTP/1.1 client over one connection (plain or TLS), every operation bounded by a
// deadline so that a misbehaving peer fails the test instead of hanging it.
class TestHttpClient {
public:
    // `caPem` non-empty: TLS, trusting exactly that certificate.
    explicit TestHttpClient(unsigned short port, std::string caPem = {});

    bool Connect();
    // Writes the request and reads one response; false when the connection ended or failed first.
    bool Exchange(http::request<http::string_body> request, Response& response);
    // A GET with the given headers.
    bool Get(const std::string& target, Response& response, const std::map<std::string, std::string>& headers = {});
    // A GET that answers a digest challenge once, as a client does: without Authorization
    // first unless a challenge is held, then with one.
    bool DigestGet(const std::string& target, const std::string& user, const std::string& password,
                   Response& response, const std::map<std::string, std::string>& headers = {});
    std::string Authorization(const std::string& method, const std::string& target, const std::string& user,
                              const std::string& password);
    void ForgetChallenge() { m_challenge.clear(); }
    void SetChallenge(const std::string& challenge) {
        m_challenge = challenge;
        m_nc = 0;
    }
    const std::string& challenge() const { return m_challenge; }

    // The two halves of Exchange, and raw bytes for requests a client library would not write.
    bool Write(http::request<http::string_body> request);
    bool WriteRaw(const std::string& bytes);
    bool ReadResponse(Response& response);

    // Reads a response header alone (the event stream), then raw body bytes.
    bool ReadHeader(unsigned& status, std::string& contentType);
    // Appends body bytes until `text` has arrived (true) or the stream ended (false, see lastError).
    bool ReadUntil(const std::string& text);
    // Reads until the peer ends the connection; the bytes join body().
    boost::beast::error_code ReadToEnd();
    std::string& body() { return m_body; }

    void Close();
    boost::beast::error_code lastError() const { return m_error; }

private:
    template <typename Op>
    bool Run(Op&& op);
    bool ReadSome();

    boost::asio::io_context m_ioc;
    boost::asio::ssl::context m_sslContext{boost::asio::ssl::context::tls_client};
    std::optional<boost::beast::tcp_stream> m_plain;
    std::optional<boost::beast::ssl_stream<boost::beast::tcp_stream>> m_tls;
    boost::beast::flat_buffer m_buffer;
    std::optional<http::response_parser<http::empty_body>> m_headerParser;
    unsigned short m_port;
    bool m_useTls;
    std::string m_challenge;
    unsigned m_nc = 0;
    std::string m_body;
    boost::beast::error_code m_error;
};

// Runs a program without a shell, with a bound on its run time; returns its exit status
// (-1 when it could not run or was killed) and its standard output.
int RunProgram(const std::vector<std::string>& argv, std::string& output, int timeoutSeconds = 60);

} // namespace SimTest
