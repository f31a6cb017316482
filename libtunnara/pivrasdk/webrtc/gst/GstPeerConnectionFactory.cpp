/*
 * Starts GStreamer once per process, turns STUN and TURN server URLs into URIs with the
 * credentials inside, and makes peer connections and video tracks. Both URI functions leave the
 * host, port and query to SplitServer and return nullopt, not a partial URI, when it refuses the
 * input. The factory methods here do not call EnsureInitialized themselves.
 */
#include "webrtc/gst/GstEngine.h"
#include "webrtc/gst/GstSignals.h"

#include <openssl/crypto.h>

#include <cctype>
#include <mutex>

#include "webrtc/PivraLogger.h"

namespace pivrartc::gst {

namespace {

// GStreamer's streaming threads stay idle in its task pool until the process ends, and the
// DTLS element leaves OpenSSL thread state in them. libcrypto's exit handler frees that
// state while those threads still run, and each thread frees it again when it ends (a double
// free at exit), so libcrypto gets no exit handler: the process's end frees what it holds.
// This runs when the library loads, before anything in the process starts OpenSSL.
const bool kNoCryptoExitHandler = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;

} // namespace

bool EnsureInitialized() {
    (void)kNoCryptoExitHandler;
    static std::once_flag once;
    static bool ready = false;
    // The first outcome is final: leaving the lambda by return counts as done for call_once, so a
    // failed start or a missing element keeps ready false and is not tried again. Callers that
    // arrive meanwhile block here, then read the settled value.
    std::call_once(once, [] {
        GError* error = nullptr;
        if (!gst_init_check(nullptr, nullptr, &error)) {
            PIVRA_LOG_ERROR("GStreamer does not start : {}", error != nullptr ? error->message : "");
            if (error != nullptr) {
                g_error_free(error);
            }
            return;
        }
        for (const char* name : {"webrtcbin", "nicesrc", "dtlsenc", "sctpenc"}) {
            GstElementFactory* factory = gst_element_factory_find(name);
            if (factory == nullptr) {
                PIVRA_LOG_ERROR("GStreamer element {} is missing (gstreamer1.0-plugins-bad, gstreamer1.0-nice)",
                                name);
                return;
            }
            // gst_element_factory_find hands over a reference, which a mere test of presence has
            // to give back.
            gst_object_unref(factory);
        }
        ready = true;
    });
    return ready;
}

namespace {

std::string Escape(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: std::isalnum is undefined for most negative values, and the shift
    // must give an index from 0 to 15. A ':' (0x3A) becomes %3A, so it cannot pass for the
    // separator between user and password.
    for (unsigned char c : text) {
        if (std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// Splits "scheme:[//]host[:port][?query]" after the scheme; false without a host.
bool SplitServer(const std::string& rest, const char* defaultPort, std::string& hostPort, std::string& query) {
    std::string body = rest.rfind("//", 0) == 0 ? rest.substr(2) : rest;
    const auto mark = body.find('?');
    query = mark == std::string::npos ? std::string() : body.substr(mark + 1);
    hostPort = body.substr(0, mark);
    // An '@' in the host would blur where the credentials of a TURN URI end.
    if (hostPort.empty() || hostPort.find_first_of("@/ ") != std::string::npos) {
        return false;
    }
    // Colons inside an IPv6 literal are no port separator: "[::1]" has its last colon before the
    // bracket and gets the default port, while "[::1]:5000" has it after and keeps 5000.
    const auto bracket = hostPort.rfind(']');
    const auto colon = hostPort.rfind(':');
    const bool hasPort = colon != std::string::npos && (bracket == std::string::npos || colon > bracket);
    if (hasPort) {
        const std::string port = hostPort.substr(colon + 1);
        // The order protects std::stoi, which throws on empty, non-numeric or overflowing text; it
        // sees one to five digits at most.
        if (port.empty() || port.size() > 5 ||
            port.find_first_not_of("0123456789") != std::string::npos || std::stoi(port) > 65535 || colon == 0) {
            return false;
        }
    } else {
        hostPort += std::string(":") + defaultPort;
    }
    return true;
}

} // namespace

std::optional<std::string> ToGstStunUri(const std::string& url) {
    if (url.rfind("stun:", 0) != 0) {
        return std::nullopt;
    }
    std::string hostPort;
    std::string query;
    if (!SplitServer(url.substr(5), "3478", hostPort, query)) {
        return std::nullopt;
    }
    return "stun://" + hostPort;
}

std::optional<std::string> ToGstTurnUri(const std::string& url, const std::string& username,
                                        const std::string& password) {
    // "turns:" does not begin with "turn:", so the two prefixes cannot be confused; the flag then
    // picks the prefix length, default port and output scheme.
    const bool secure = url.rfind("turns:", 0) == 0;
    if (!secure && url.rfind("turn:", 0) != 0) {
        return std::nullopt;
    }
    std::string hostPort;
    std::string query;
    if (!SplitServer(url.substr(secure ? 6 : 5), secure ? "5349" : "3478", hostPort, query)) {
        return std::nullopt;
    }
    std::string uri = std::string(secure ? "turns://" : "turn://") + Escape(username) + ":" + Escape(password) + "@" +
                      hostPort;
    if (!query.empty()) {
        uri += "?" + query;
    }
    return uri;
}

std::shared_ptr<PeerConnectionInterface> GstPeerConnectionFactory::CreatePeerConnection(
    const RtcConfiguration& configuration, std::weak_ptr<PeerConnectionObserver> observer, RtcError* error) {
    return GstPeerConnection::Create(configuration, std::move(observer), signaling_, error);
}

namespace {

// Holding source_ keeps the video source alive for as long as the track lives.
class GstVideoTrack : public MediaStreamTrackInterface {
public:
    GstVideoTrack(std::string id, std::shared_ptr<VideoTrackSourceInterface> source)
        : id_(std::move(id)), source_(std::move(source)) {}
    std::string id() const override { return id_; }
    std::string kind() const override { return "video"; }

private:
    std::string id_;
    std::shared_ptr<VideoTrackSourceInterface> source_;
};

} // namespace

std::shared_ptr<MediaStreamTrackInterface> GstPeerConnectionFactory::CreateVideoTrack(
    const std::string& id, std::shared_ptr<VideoTrackSourceInterface> source) {
    if (!source) {
        return nullptr;
    }
    return std::make_shared<GstVideoTrack>(id, std::move(source));
}

} // namespace pivrartc::gst
