/*
 * Drives one HTTP connection step by step over Beast's asynchronous calls, computes Digest
 * credentials, and runs child programs while collecting their output. Each network step sets a
 * deadline on the lowest TCP layer, then goes through Run, which blocks until the handler has
 * fired and leaves the result in m_error. Connect has to come first, because it fills the stream,
 * plain or TLS, that the reads and writes dereference. Whole responses and ReadHeader go through
 * m_buffer, while ReadUntil and ReadToEnd read the stream straight into m_body, so these two
 * belong after ReadHeader.
 */
#include "TestHttpClient.h"

#include <openssl/evp.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

namespace SimTest {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kDeadline = std::chrono::seconds(20);

// Gives lower-case hex, 32 characters for MD5 and 64 for SHA-256. The high nibble goes first, so
// the byte 0x4f becomes "4f".
std::string Hash(const std::string& text, bool sha256) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), md, &size, sha256 ? EVP_sha256() : EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < size; ++i) {
        out += hex[md[i] >> 4];
        out += hex[md[i] & 15];
    }
    return out;
}

} // namespace

// The count is hashed as text, so nc must be passed exactly as the header shows it: "00000001",
// not "1".
std::string DigestResponse(const std::string& user, const std::string& realm, const std::string& password,
                           const std::string& method, const std::string& uri, const std::string& nonce,
                           const std::string& nc, const std::string& cnonce, bool sha256) {
    const std::string ha1 = Hash(user + ":" + realm + ":" + password, sha256);
    const std::string ha2 = Hash(method + ":" + uri, sha256);
    return Hash(ha1 + ":" + nonce + ":" + nc + ":" + cnonce + ":auth:" + ha2, sha256);
}

std::map<std::string, std::string> ChallengeParameters(const std::string& value) {
    std::map<std::string, std::string> out;
    // Skips the scheme word. With no space in the value, find gives npos and npos + 1 wraps to 0,
    // so the whole text is parsed.
    std::string rest = value.substr(value.find(' ') + 1);
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && (rest[i] == ' ' || rest[i] == ',')) {
            ++i;
        }
        const auto eq = rest.find('=', i);
        if (eq == std::string::npos) {
            break;
        }
        std::string name = rest.substr(i, eq - i);
        for (auto& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        i = eq + 1;
        std::string v;
        // A quoted value runs to its closing quote, so a comma inside does not split it: realm="a,
        // b", qop=auth gives the realm a, b and the qop auth. Without a closing quote, the rest of
        // the text becomes the value.
        if (i < rest.size() && rest[i] == '"') {
            const auto close = rest.find('"', i + 1);
            v = rest.substr(i + 1, close - i - 1);
            i = close == std::string::npos ? rest.size() : close + 1;
        } else {
            const auto comma = rest.find(',', i);
            v = rest.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
            i = comma == std::string::npos ? rest.size() : comma;
        }
        out[name] = v;
    }
    return out;
}

TestHttpClient::TestHttpClient(unsigned short port, std::string caPem) : m_port(port), m_useTls(!caPem.empty()) {
    if (m_useTls) {
        m_sslContext.add_certificate_authority(asio::buffer(caPem));
        m_sslContext.set_verify_mode(asio::ssl::verify_peer);
    }
}

// The callable must start one asynchronous operation with the handler it is given. Since the
// context runs here on the calling thread, the operation has finished before Run returns, which is
// why callers may let it refer to their local variables. The result is true only if the handler
// ran and reported no error.
template <typename Op>
bool TestHttpClient::Run(Op&& op) {
    bool done = false;
    m_error = {};
    op([&](beast::error_code ec) {
        m_error = ec;
        done = true;
    });
    // A context that ran out of work stays stopped; without restart the next run() would return at
    // once, with done still false.
    m_ioc.restart();
    m_ioc.run();
    return done && !m_error;
}

bool TestHttpClient::Connect() {
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), m_port);
    if (m_useTls) {
        m_tls.emplace(m_ioc, m_sslContext);
        m_tls->set_verify_callback(asio::ssl::host_name_verification("127.0.0.1"));
        // Set once for both steps: the TCP connect and the TLS handshake share these 20 seconds.
        beast::get_lowest_layer(*m_tls).expires_after(kDeadline);
        if (!Run([&](auto done) { beast::get_lowest_layer(*m_tls).async_connect(endpoint, done); })) {
            return false;
        }
        return Run([&](auto done) { m_tls->async_handshake(asio::ssl::stream_base::client, done); });
    }
    m_plain.emplace(m_ioc);
    m_plain->expires_after(kDeadline);
    return Run([&](auto done) { m_plain->async_connect(endpoint, done); });
}

bool TestHttpClient::Write(http::request<http::string_body> request) {
    request.version(11);
    request.set(http::field::host, "127.0.0.1");
    // Derives Content-Length from the body, so it has to follow any change to the body. The
    // version and Host set above replace whatever the caller supplied.
    request.prepare_payload();
    auto io = [&](auto& stream) {
        beast::get_lowest_layer(stream).expires_after(kDeadline);
        return Run([&](auto done) {
            http::async_write(stream, request, [done](beast::error_code ec, std::size_t) { done(ec); });
        });
    };
    return m_useTls ? io(*m_tls) : io(*m_plain);
}

bool TestHttpClient::WriteRaw(const std::string& bytes) {
    auto io = [&](auto& stream) {
        beast::get_lowest_layer(stream).expires_after(kDeadline);
        return Run([&](auto done) {
            asio::async_write(stream, asio::buffer(bytes), [done](beast::error_code ec, std::size_t) { done(ec); });
        });
    };
    return m_useTls ? io(*m_tls) : io(*m_plain);
}

bool TestHttpClient::ReadResponse(Response& response) {
    response = {};
    auto io = [&](auto& stream) {
        beast::get_lowest_layer(stream).expires_after(kDeadline);
        return Run([&](auto done) {
            // Bytes read beyond this response stay in m_buffer, and the next response has to be
            // parsed from the same buffer or they would be lost.
            http::async_read(stream, m_buffer, response, [done](beast::error_code ec, std::size_t) { done(ec); });
        });
    };
    return m_useTls ? io(*m_tls) : io(*m_plain);
}

bool TestHttpClient::Exchange(http::request<http::string_body> request, Response& response) {
    return Write(std::move(request)) && ReadResponse(response);
}

bool TestHttpClient::Get(const std::string& target, Response& response,
                         const std::map<std::string, std::string>& headers) {
    http::request<http::string_body> request(http::verb::get, target, 11);
    for (const auto& [name, value] : headers) {
        request.set(name, value);
    }
    return Exchange(std::move(request), response);
}

std::string TestHttpClient::Authorization(const std::string& method, const std::string& target,
                                          const std::string& user, const std::string& password) {
    auto p = ChallengeParameters(m_challenge);
    // Only the exact text SHA-256 selects that hash; a missing or different algorithm falls back
    // to MD5.
    const bool sha = p["algorithm"] == "SHA-256";
    char nc[16];
    // Incremented before use, so the first request after a new challenge sends nc=00000001 and the
    // tenth 0000000a.
    std::snprintf(nc, sizeof nc, "%08x", ++m_nc);
    const std::string cnonce = "0a4f113b";
    std::string value = "Digest username=\"" + user + "\", realm=\"" + p["realm"] + "\", nonce=\"" + p["nonce"] +
                        "\", uri=\"" + target + "\", algorithm=" + (sha ? "SHA-256" : "MD5") + ", qop=auth, nc=" + nc +
                        ", cnonce=\"" + cnonce + "\", response=\"" +
                        DigestResponse(user, p["realm"], password, method, target, p["nonce"], nc, cnonce, sha) + "\"";
    if (p.count("opaque")) {
        value += ", opaque=\"" + p["opaque"] + "\"";
    }
    return value;
}

bool TestHttpClient::DigestGet(const std::string& target, const std::string& user, const std::string& password,
                               Response& response, const std::map<std::string, std::string>& headers) {
    auto send = [&]() {
        auto h = headers;
        if (!m_challenge.empty()) {
            h["Authorization"] = Authorization("GET", target, user, password);
        }
        return Get(target, response, h);
    };
    if (!send()) {
        return false;
    }
    // A 401 can also come while a challenge is held, so the new one replaces it and the count
    // restarts. There is a single retry: a second 401 is left in the response and the call still
    // returns true, so callers must check the status.
    if (response.result_int() == 401) {
        m_challenge = std::string(response[http::field::www_authenticate]);
        m_nc = 0;
        return send();
    }
    return true;
}

bool TestHttpClient::ReadHeader(unsigned& status, std::string& contentType) {
    m_headerParser.emplace();
    auto io = [&](auto& stream) {
        beast::get_lowest_layer(stream).expires_after(kDeadline);
        return Run([&](auto done) {
            http::async_read_header(stream, m_buffer, *m_headerParser,
                                    [done](beast::error_code ec, std::size_t) { done(ec); });
        });
    };
    if (!(m_useTls ? io(*m_tls) : io(*m_plain))) {
        return false;
    }
    status = m_headerParser->get().result_int();
    contentType = std::string(m_headerParser->get()[http::field::content_type]);
    // Bytes read past the header belong to the body.
    m_body.append(static_cast<const char*>(m_buffer.data().data()), m_buffer.size());
    // Emptied because ReadSome bypasses m_buffer; bytes left here would be taken for the start of
    // a later response.
    m_buffer.consume(m_buffer.size());
    return true;
}

bool TestHttpClient::ReadSome() {
    char chunk[4096];
    std::size_t got = 0;
    auto io = [&](auto& stream) {
        beast::get_lowest_layer(stream).expires_after(kDeadline);
        return Run([&](auto done) {
            stream.async_read_some(asio::buffer(chunk), [&got, done](beast::error_code ec, std::size_t n) {
                got = n;
                done(ec);
            });
        });
    };
    const bool ok = m_useTls ? io(*m_tls) : io(*m_plain);
    m_body.append(chunk, got);
    return ok;
}

bool TestHttpClient::ReadUntil(const std::string& text) {
    while (m_body.find(text) == std::string::npos) {
        if (!ReadSome()) {
            // The last read may have delivered bytes together with its error, so the text is
            // looked for once more.
            return m_body.find(text) != std::string::npos;
        }
    }
    return true;
}

beast::error_code TestHttpClient::ReadToEnd() {
    while (ReadSome()) {
    }
    // The loop stops only when a read fails, so this is the reason it stopped, such as end of
    // file, and not a success code.
    return m_error;
}

void TestHttpClient::Close() {
    beast::error_code ec;
    if (m_plain) {
        m_plain->socket().close(ec);
    }
    if (m_tls) {
        beast::get_lowest_layer(*m_tls).socket().close(ec);
    }
}

int RunProgram(const std::vector<std::string>& argv, std::string& output, int timeoutSeconds) {
    output.clear();
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return -1;
    }
    // Spawned, not forked: a forked child of this many-threaded process may hang on an
    // allocator lock before exec.
    std::vector<char*> args;
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Both streams share one pipe, so the output mixes standard output and standard error in the
    // order they were written.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return -1;
    }
    ::close(pipeFds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    char buf[4096];
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            ::kill(pid, SIGKILL);
            break;
        }
        pollfd pfd{pipeFds[0], POLLIN, 0};
        // A timeout and an interrupted poll both go back to the top, where the remaining time is
        // worked out again and the kill is decided.
        if (::poll(&pfd, 1, static_cast<int>(left)) <= 0) {
            continue;
        }
        const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
        // Zero means end of file, which comes once every write end is closed. That is why the
        // parent closed its own copy after the spawn; otherwise this loop would run until the
        // deadline.
        if (n <= 0) {
            break;
        }
        output.append(buf, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed at the deadline ended by a signal, so WIFEXITED is false and the result is
    // -1; the output read until then is kept.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace SimTest
