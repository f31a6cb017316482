/*
 * Serves the loaded H.264 clip over RTSP, with the RTP packets interleaved on the same TCP
 * connection. One I/O thread runs the handlers: a connection reads requests and passes them to
 * Handle, SETUP makes a stream with its own timer, PLAY arms that timer, and Tick sends one frame
 * and arms it again. Connections, streams and the authenticator belong to that thread, so outside
 * calls that touch them are posted to it. Counts, log lines, play records and forced statuses are
 * shared under stateMutex, while lifeMutex keeps starting, stopping and the posted calls apart.
 */
#include "RecorderRtspServer.h"

#include "DigestAuthenticator.h"
#include "H264Clip.h"
#include "RecorderStreamUrl.h"
#include "RtspRequestReader.h"

#include <boost/asio.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

namespace RecorderSim {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// Limit on the bytes waiting in one connection's send queue. Past it, paced streams skip frames
// and unpaced ones wait.
constexpr std::size_t kMaxQueuedBytes = 4u * 1024 * 1024;
constexpr const char* kReplayTag = "onvif-replay";

std::string RandomHex(std::size_t digits) {
    // The engine is shared by all callers in the process, hence a lock of its own.
    static std::mutex mutex;
    static std::mt19937_64 engine{std::random_device{}()};
    std::lock_guard<std::mutex> lock(mutex);
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < digits; ++i) {
        out += hex[engine() & 0x0f];
    }
    return out;
}

// Log lines show no session key.
std::string MaskKey(const std::string& url) {
    std::string out = url;
    const std::size_t at = out.find("session=");
    if (at == std::string::npos) {
        return out;
    }
    // The 8 is the length of "session=". The key runs to the next '&', '/' or space or to the end,
    // so "session=ABC&x=1" becomes "session=***&x=1".
    const std::size_t end = out.find_first_of("&/ ", at + 8);
    out.replace(at + 8, (end == std::string::npos ? out.size() : end) - (at + 8), "***");
    return out;
}

bool HasTag(const std::string& require, const std::string& tag) {
    std::stringstream tags(require);
    std::string item;
    while (std::getline(tags, item, ',')) {
        // Trims blanks around each item, so "other, onvif-replay" matches. An item of blanks alone
        // becomes empty, which both erase calls allow.
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        if (item == tag) {
            return true;
        }
    }
    return false;
}

// "YYYYMMDDTHHMMSS[.fff]Z"
bool ClockTime(const std::string& text) {
    // The shortest form, "20240102T030405Z", has 16 characters; testing the size first keeps the
    // fixed index 8 in range.
    if (text.size() < 16 || text.back() != 'Z' || text[8] != 'T') {
        return false;
    }
    for (std::size_t i = 0; i < 15; ++i) {
        if (i != 8 && (text[i] < '0' || text[i] > '9')) {
            return false;
        }
    }
    if (text.size() == 16) {
        return true;
    }
    // A dot needs at least one digit before the 'Z', hence 18 characters or more.
    if (text[15] != '.' || text.size() < 18) {
        return false;
    }
    return std::all_of(text.begin() + 16, text.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
}

// A Range value of a recorded stream: "clock=<start>-[<end>]" or "npt=<from>-[<to>]".
bool PlaybackRange(const std::string& range) {
    if (range.rfind("clock=", 0) == 0) {
        const std::string value = range.substr(6);
        // Clock times hold no dash themselves, so the first one separates start from end.
        const std::size_t dash = value.find('-');
        if (dash == std::string::npos || !ClockTime(value.substr(0, dash))) {
            return false;
        }
        const std::string end = value.substr(dash + 1);
        // An open end, as in "clock=20240102T030405Z-", is accepted.
        return end.empty() || ClockTime(end);
    }
    if (range.rfind("npt=", 0) == 0) {
        return range.find('-') != std::string::npos;
    }
    return false;
}

// Milliseconds since 1970 of one clock time "YYYYMMDDTHHMMSS[.fff]Z".
bool ClockMsec(const std::string& value, std::int64_t& msec) {
    // Checking the form first means the stoi calls below see digits alone and can not throw.
    if (!ClockTime(value)) {
        return false;
    }
    std::tm parts{};
    parts.tm_year = std::stoi(value.substr(0, 4)) - 1900;
    parts.tm_mon = std::stoi(value.substr(4, 2)) - 1;
    parts.tm_mday = std::stoi(value.substr(6, 2));
    parts.tm_hour = std::stoi(value.substr(9, 2));
    parts.tm_min = std::stoi(value.substr(11, 2));
    parts.tm_sec = std::stoi(value.substr(13, 2));
    std::int64_t fraction = 0;
    if (value.size() > 16) {
        std::string digits = value.substr(16, value.size() - 17);
        // Pads or cuts the fraction to milliseconds: ".5" becomes "500" and ".1234" becomes "123".
        digits.resize(3, '0');
        fraction = std::stoi(digits);
    }
    // timegm reads the fields as UTC whatever the host's time zone. "19700101T000001.5Z" gives
    // 1500.
    msec = static_cast<std::int64_t>(timegm(&parts)) * 1000 + fraction;
    return true;
}

// Milliseconds since 1970 of a Range start "clock=<start>-..."; false for other forms (npt),
// which leave the time where it was.
bool ClockStartMsec(const std::string& range, std::int64_t& msec) {
    if (range.rfind("clock=", 0) != 0) {
        return false;
    }
    return ClockMsec(range.substr(6, range.find('-') - 6), msec);
}

// The end of a Range "clock=<start>-<end>"; false when it has none.
bool ClockEndMsec(const std::string& range, std::int64_t& msec) {
    const std::size_t dash = range.find('-');
    // A dash as the last character means an open end, so there is nothing to parse.
    if (range.rfind("clock=", 0) != 0 || dash == std::string::npos || dash + 1 >= range.size()) {
        return false;
    }
    return ClockMsec(range.substr(dash + 1), msec);
}

// The ONVIF replay header extension (RFC 3550 5.3.1 framing, profile 0xABAC, three words):
// NTP seconds and fraction of `msec`, a flags byte and the PLAY's CSeq byte.
std::string ReplayExtension(std::int64_t msec, std::uint8_t cseq) {
    // NTP counts seconds from 1900, and the constant is the distance to 1970. The fraction is in
    // units of 1/2^32 second: 500 ms gives 0x80000000.
    const std::uint64_t ntpSeconds = static_cast<std::uint64_t>(msec / 1000) + 2208988800ULL;
    const std::uint64_t fraction = (static_cast<std::uint64_t>(msec % 1000) << 32) / 1000;
    std::string out(16, '\0');
    const auto put32 = [&out](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            out[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
        }
    };
    out[0] = static_cast<char>(0xAB);
    out[1] = static_cast<char>(0xAC);
    // The length field counts the 32-bit words after the first four bytes, so three words make the
    // 16 bytes in all. The high length byte stays zero.
    out[3] = 3;
    put32(4, static_cast<std::uint32_t>(ntpSeconds));
    put32(8, static_cast<std::uint32_t>(fraction));
    out[12] = static_cast<char>(0x80);  // C: a clean point
    out[13] = static_cast<char>(cseq);
    return out;
}

// Adds the extension to an RTP packet made without one (no CSRC): X bit, after the header.
void AddExtension(std::string& packet, const std::string& extension) {
    // Turns the first byte 0x80 into 0x90. A receiver needs this bit to know that the payload
    // starts 16 bytes later.
    packet[0] = static_cast<char>(static_cast<unsigned char>(packet[0]) | 0x10);
    packet.insert(12, extension);
}

// G.711 mu-law of one 16-bit linear sample.
std::uint8_t MuLaw(int sample) {
    constexpr int kBias = 0x84;
    constexpr int kClip = 32635;
    const int sign = sample < 0 ? 0x80 : 0;
    // Clipping to 32635 before adding 132 keeps the sum within 32767, or 15 bits.
    int magnitude = std::min(sample < 0 ? -sample : sample, kClip) + kBias;
    int exponent = 7;
    // The bias ensures that bit 7 or a higher one is set, and the position of the highest gives
    // the segment. Sample 1000 becomes 1132, with exponent 3 and mantissa 1, and goes out inverted
    // as 0xCE; silence goes out as 0xFF.
    for (int mask = 0x4000; (magnitude & mask) == 0 && exponent > 0; mask >>= 1) {
        --exponent;
    }
    const int mantissa = (magnitude >> (exponent + 3)) & 0x0f;
    return static_cast<std::uint8_t>(~(sign | (exponent << 4) | mantissa));
}

// Frames a packet for the RTSP connection: '$', the channel, then the size as two bytes, high byte
// first. A packet must therefore stay below 65536 bytes.
std::string Interleaved(std::uint8_t channel, const std::string& packet) {
    std::string bytes;
    bytes += '$';
    bytes += static_cast<char>(channel);
    bytes += static_cast<char>((packet.size() >> 8) & 0xff);
    bytes += static_cast<char>(packet.size() & 0xff);
    return bytes + packet;
}

bool Number(const std::string& text) {
    if (text.empty() || text.size() > 32) {
        return false;
    }
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // The number has to use up the whole text: "-1.0" passes, "1x" does not.
    return end == text.c_str() + text.size();
}

std::string ReasonOf(int status) {
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 454: return "Session Not Found";
    case 455: return "Method Not Valid in This State";
    case 457: return "Invalid Range";
    case 461: return "Unsupported Transport";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 551: return "Option not supported";
    case 560: return "Exceeded Live Sessions";
    case 561: return "Exceeded Playback Sessions";
    case 562: return "Invalid Session Key";
    default: return "Error";
    }
}

} // namespace

class RtspConnection;

// One RTSP session with its sending position. The streams map owns it; the connection knows it by
// id and it points back weakly, so neither keeps the other alive. Used on the I/O thread.
struct RtspStream {
    std::string id;
    RecorderStreamUrl url;
    std::weak_ptr<RtspConnection> connection;
    std::uint8_t channel = 0;
    bool playing = false;
    // Drives the sending: at most the next frame is scheduled, and the handler that sends it arms
    // the timer again.
    std::unique_ptr<asio::steady_timer> timer;
    std::size_t unit = 0;
    std::uint16_t sequence = 0;
    std::uint32_t timestamp = 0;
    std::uint32_t ssrc = 0;
    // Playback and backup: the time of the next frame and the CSeq byte of the PLAY.
    std::int64_t replayMsec = 0;
    std::uint8_t playCseq = 0;
    // "Rate-Control: no": frames go as fast as the connection takes them, none dropped.
    bool unpaced = false;
    // The Range's end (-1 none): the stream sends nothing after it.
    std::int64_t endMsec = -1;
    // Backup streams: the media time at which this stream stops sending (-1 never).
    std::int64_t stopAtMsec = -1;
    // The mu-law track, once set up.
    int audioChannel = -1;
    std::uint16_t audioSequence = 0;
    std::uint32_t audioTimestamp = 0;
    std::uint32_t audioSsrc = 0;
    // Carried from packet to packet so that the tone runs on without a jump at packet borders.
    double tonePhase = 0;
};

struct RecorderRtspServer::Impl {
    explicit Impl(Settings s) : settings(std::move(s)) {}

    bool Start(std::string& error);
    void Stop();
    void Accept();
    void Handle(const std::shared_ptr<RtspConnection>& connection, const RtspRequest& request);
    void ConnectionGone(RtspConnection& connection);
    void EndStream(const std::string& id);
    void Tick(const std::shared_ptr<RtspStream>& stream);
    void Record(std::uint64_t connection, const RtspRequest& request, int status, const std::string& note = {});
    void CountChanged();

    Settings settings;
    H264Clip clip;
    std::unique_ptr<asio::io_context> ioc;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::thread thread;
    std::unique_ptr<DigestAuthenticator> auth;
    unsigned short boundPort = 0;
    bool started = false;
    bool stopped = false;
    // Held by Start, Stop, setPassword and dropConnections, three of which wait for the I/O thread
    // while holding it. Code on that thread must not take it, or both sides would wait for each
    // other.
    std::mutex lifeMutex;

    // I/O-thread state.
    std::uint64_t nextConnection = 1;
    // Weak, because a connection is kept alive by its own pending reads and writes and goes away
    // when they end.
    std::map<std::uint64_t, std::weak_ptr<RtspConnection>> connections;
    std::map<std::string, std::shared_ptr<RtspStream>> streams;  // by session id

    mutable std::mutex stateMutex;
    // Atomic because any thread may set it while the I/O thread reads it at a PLAY.
    std::atomic<std::int64_t> backupStopAfterMsec{-1};
    mutable std::condition_variable stateChanged;
    std::size_t streamCount = 0;
    std::size_t connectionTotal = 0;
    std::vector<std::string> lines;
    std::vector<RtspPlayRecord> playRecords;
    std::map<std::string, int> forced;
};

// One client's TCP connection. Each pending read or write holds a shared_ptr to it, so the object
// lives as long as an operation is open. It has no lock, and its methods must run on the I/O
// thread.
class RtspConnection : public std::enable_shared_from_this<RtspConnection> {
public:
    RtspConnection(RecorderRtspServer::Impl& impl, std::uint64_t id, tcp::socket socket)
        : id(id), m_impl(impl), m_socket(std::move(socket)) {}

    void Begin() { Read(); }

    void Send(std::string bytes) {
        if (m_finished) {
            return;
        }
        m_queued += bytes.size();
        m_queue.push_back(std::move(bytes));
        // One write runs at a time; bytes queued meanwhile are picked up when it completes. Two
        // overlapping writes could mix their bytes on the socket.
        if (!m_writing) {
            WriteNext();
        }
    }
    bool Congested() const { return m_queued > kMaxQueuedBytes; }

    void Reset() {
        if (m_finished) {
            return;
        }
        boost::system::error_code ec;
        // Zero linger makes the close drop unsent data instead of delivering it, so the client
        // sees a broken connection. It has to be set before Finish closes the socket.
        m_socket.set_option(asio::socket_base::linger(true, 0), ec);
        Finish();
    }
    // Closes without calling ConnectionGone, because Stop calls this while walking the connections
    // map and clears the maps itself.
    void Abort() {
        boost::system::error_code ec;
        m_socket.close(ec);
        m_finished = true;
    }

    const std::uint64_t id;
    std::set<std::string> streamIds;

private:
    void Read() {
        auto self = shared_from_this();
        m_socket.async_read_some(asio::buffer(m_buffer), [self](boost::system::error_code ec, std::size_t n) {
            if (ec) {
                self->Finish();
                return;
            }
            self->m_reader.Feed(self->m_buffer.data(), n);
            // One read may bring several requests, so the loop runs until the reader needs more
            // bytes. It also ends when answering a request has finished the connection. Results
            // other than a request are passed over.
            while (!self->m_finished) {
                RtspRequest request;
                std::uint8_t channel = 0;
                std::size_t size = 0;
                const auto result = self->m_reader.Next(request, channel, size);
                if (result == RtspRequestReader::Result::NeedMore) {
                    break;
                }
                if (result == RtspRequestReader::Result::Error) {
                    self->Send("RTSP/1.0 400 Bad Request\r\n\r\n");
                    // Setting this after Send is in time: the write's completion runs on this same
                    // thread, after this handler has returned. No further read is started, and the
                    // connection ends once the queue is empty.
                    self->m_closeWhenWritten = true;
                    return;
                }
                if (result == RtspRequestReader::Result::Request) {
                    self->m_impl.Handle(self, request);
                }
            }
            if (!self->m_finished) {
                self->Read();
            }
        });
    }

    void WriteNext() {
        if (m_queue.empty()) {
            m_writing = false;
            if (m_closeWhenWritten) {
                Finish();
            }
            return;
        }
        m_writing = true;
        auto self = shared_from_this();
        // The buffer refers to the string at the front of the queue, so that string must stay
        // until the write completes. Adding to the back of a deque does not move it.
        asio::async_write(m_socket, asio::buffer(m_queue.front()), [self](boost::system::error_code ec, std::size_t) {
            if (ec) {
                self->m_writing = false;
                self->Finish();
                return;
            }
            // Bytes count as queued until their write has completed, so Congested also sees the
            // frame being sent.
            self->m_queued -= self->m_queue.front().size();
            self->m_queue.pop_front();
            self->WriteNext();
        });
    }

    void Finish() {
        if (m_finished) {
            return;
        }
        // Set before the socket is closed, since the pending operations then fail and call Finish
        // again; the check above makes those calls do nothing.
        m_finished = true;
        boost::system::error_code ec;
        m_socket.shutdown(tcp::socket::shutdown_both, ec);
        m_socket.close(ec);
        m_impl.ConnectionGone(*this);
    }

    RecorderRtspServer::Impl& m_impl;
    tcp::socket m_socket;
    std::array<char, 4096> m_buffer{};
    RtspRequestReader m_reader;
    std::deque<std::string> m_queue;
    std::size_t m_queued = 0;
    bool m_writing = false;
    bool m_finished = false;
    bool m_closeWhenWritten = false;
};

bool RecorderRtspServer::Impl::Start(std::string& error) {
    std::lock_guard<std::mutex> lock(lifeMutex);
    // The flag stays set after Stop, so one object serves for a single run. A failed start leaves
    // it clear and may be tried again.
    if (started) {
        error = "the RTSP server was started before";
        return false;
    }
    if (!clip.Load(settings.clipFile, error)) {
        return false;
    }
    // The upper layers divide by the frame rate, so zero must not get through.
    if (settings.frameRate < 1 || settings.frameRate > 120) {
        error = "the RTSP frame rate must be 1 to 120";
        return false;
    }
    ioc = std::make_unique<asio::io_context>(1);
    boost::system::error_code ec;
    const auto address = asio::ip::make_address(settings.bindAddress, ec);
    if (ec) {
        error = "bad bind address " + settings.bindAddress;
        return false;
    }
    acceptor = std::make_unique<tcp::acceptor>(*ioc);
    const tcp::endpoint endpoint(address, settings.port);
    acceptor->open(endpoint.protocol(), ec);
    if (!ec) {
        // Lets a new run bind the port while old connections on it are still in TIME_WAIT.
        acceptor->set_option(asio::socket_base::reuse_address(true), ec);
    }
    if (!ec) {
        acceptor->bind(endpoint, ec);
    }
    if (!ec) {
        acceptor->listen(asio::socket_base::max_listen_connections, ec);
    }
    if (ec) {
        error = "cannot listen for RTSP on " + settings.bindAddress + ":" + std::to_string(settings.port) + ": " +
                ec.message();
        acceptor.reset();
        ioc.reset();
        return false;
    }
    // Asked from the socket, because with port 0 in the settings the system chooses one.
    boundPort = acceptor->local_endpoint().port();
    auth = std::make_unique<DigestAuthenticator>(settings.user, settings.password, settings.realm, settings.algorithm,
                                                 true);
    // Must come before the thread starts: run() returns at once when no work is pending, and the
    // thread would end.
    Accept();
    started = true;
    thread = std::thread([this] {
        // An exception from a handler leaves run(), is logged, and the loop enters run() again, so
        // one failed handler does not end the server. A normal return ends the thread.
        while (true) {
            try {
                ioc->run();
                return;
            } catch (const std::exception& e) {
                std::cerr << "recorder-sim: RTSP handler failed: " << e.what() << std::endl;
            }
        }
    });
    return true;
}

void RecorderRtspServer::Impl::Stop() {
    std::lock_guard<std::mutex> lock(lifeMutex);
    if (!started || stopped) {
        return;
    }
    stopped = true;
    // The teardown is posted so that it does not race with handlers; join below then waits until
    // it is done.
    asio::post(*ioc, [this] {
        boost::system::error_code ec;
        acceptor->close(ec);
        for (auto& [id, weak] : connections) {
            if (auto c = weak.lock()) {
                c->Abort();
            }
        }
        connections.clear();
        for (auto& [id, stream] : streams) {
            stream->timer->cancel();
        }
        // Streams go here, before ioc is destroyed, because their timers refer to it. The acceptor
        // is likewise released before ioc.
        streams.clear();
        CountChanged();
        ioc->stop();
    });
    thread.join();
    acceptor.reset();
    ioc.reset();
}

void RecorderRtspServer::Impl::Accept() {
    acceptor->async_accept([this](boost::system::error_code ec, tcp::socket socket) {
        // A closed acceptor ends the chain; after other errors the next accept is still started.
        if (ec == asio::error::operation_aborted || !acceptor->is_open()) {
            return;
        }
        if (!ec) {
            const std::uint64_t id = nextConnection++;
            auto connection = std::make_shared<RtspConnection>(*this, id, std::move(socket));
            connections[id] = connection;
            CountChanged();
            // From here the pending read keeps the connection alive, as the map holds it weakly.
            connection->Begin();
        }
        Accept();
    });
}

void RecorderRtspServer::Impl::CountChanged() {
    std::size_t live = 0;
    // Drops entries whose connection is gone and counts the rest. The maps belong to the I/O
    // thread, so the results are copied under stateMutex for callers on other threads, and waiters
    // are woken.
    for (auto it = connections.begin(); it != connections.end();) {
        if (it->second.expired()) {
            it = connections.erase(it);
        } else {
            ++live;
            ++it;
        }
    }
    std::lock_guard<std::mutex> lock(stateMutex);
    streamCount = streams.size();
    connectionTotal = live;
    stateChanged.notify_all();
}

void RecorderRtspServer::Impl::ConnectionGone(RtspConnection& connection) {
    auth->ForgetConnection(connection.id);
    // EndStream changes the streams map and leaves streamIds alone, so the loop's iterators stay
    // valid. The set is cleared afterwards.
    for (const auto& id : connection.streamIds) {
        EndStream(id);
    }
    connection.streamIds.clear();
    connections.erase(connection.id);
    CountChanged();
}

// Does not update the published count or the connection's streamIds; both callers do that. An
// unknown id is ignored.
void RecorderRtspServer::Impl::EndStream(const std::string& id) {
    const auto found = streams.find(id);
    if (found == streams.end()) {
        return;
    }
    found->second->timer->cancel();
    streams.erase(found);
}

void RecorderRtspServer::Impl::Record(std::uint64_t connection, const RtspRequest& request, int status,
                                      const std::string& note) {
    // Takes stateMutex, so the caller must not hold it.
    std::lock_guard<std::mutex> lock(stateMutex);
    lines.push_back("#" + std::to_string(connection) + " " + request.method + " " + MaskKey(request.uri) + " " +
                    std::to_string(status) + (note.empty() ? "" : " (" + note + ")"));
    stateChanged.notify_all();
}

void RecorderRtspServer::Impl::Tick(const std::shared_ptr<RtspStream>& stream) {
    auto connection = stream->connection.lock();
    // Returning without arming the timer ends the sending. This catches a handler that was already
    // queued when the stream was paused or torn down, which cancelling the timer can not call
    // back.
    if (!connection || !stream->playing || streams.count(stream->id) == 0) {
        return;
    }
    const auto& units = clip.units();
    // A reader too slow for the stream loses frames, as it would at a device.
    const bool recorded = stream->url.kind != StreamKind::Live;
    // The range end is inclusive, the stop point is not. At 25 frames a second from time 0, an end
    // of 80 sends frames at 0, 40 and 80, while a stop at 80 sends those at 0 and 40. Clearing
    // playing lets a later PLAY start the stream again.
    if (recorded && ((stream->endMsec >= 0 && stream->replayMsec > stream->endMsec) ||
                     (stream->stopAtMsec >= 0 && stream->replayMsec >= stream->stopAtMsec))) {
        stream->playing = false;  // the range is over, or the stream stops midway
        return;
    }
    if (stream->unpaced && connection->Congested()) {
        // Unpaced streams lose nothing: the frame waits until the connection takes it.
        stream->timer->expires_after(std::chrono::milliseconds(1));
        std::weak_ptr<RtspStream> weak = stream;
        stream->timer->async_wait([this, weak](boost::system::error_code ec) {
            if (!ec) {
                if (auto s = weak.lock()) {
                    Tick(s);
                }
            }
        });
        return;
    }
    // All packets of a frame, audio included, carry the same time, so it is built once.
    const std::string extension = recorded ? ReplayExtension(stream->replayMsec, stream->playCseq) : std::string();
    // A paced stream skips the frame here, yet its time, unit and RTP timestamp move on below. The
    // sequence number does not, as no packet was made.
    if (!connection->Congested()) {
        // Payload type 96 is the one the SDP maps to H264.
        auto packets = PacketizeH264(units[stream->unit], stream->sequence, stream->timestamp, stream->ssrc, 96);
        std::string bytes;
        for (auto& packet : packets) {
            if (recorded) {
                AddExtension(packet, extension);
            }
            bytes += Interleaved(stream->channel, packet);
        }
        if (stream->audioChannel >= 0) {
            // One frame period of a 440 Hz tone, in one packet of payload type 0.
            const int samples = 8000 / settings.frameRate;
            // At 25 frames a second the packet holds 320 samples, or 40 ms at 8000 Hz.
            std::string packet(12, '\0');
            packet[0] = static_cast<char>(0x80);
            packet[1] = 0;
            packet[2] = static_cast<char>(stream->audioSequence >> 8);
            packet[3] = static_cast<char>(stream->audioSequence & 0xff);
            for (int i = 0; i < 4; ++i) {
                packet[4 + i] = static_cast<char>((stream->audioTimestamp >> (24 - 8 * i)) & 0xff);
                packet[8 + i] = static_cast<char>((stream->audioSsrc >> (24 - 8 * i)) & 0xff);
            }
            for (int i = 0; i < samples; ++i) {
                packet += static_cast<char>(MuLaw(static_cast<int>(8000 * std::sin(stream->tonePhase))));
                // The phase advance of 440 Hz within one sample at 8000 samples a second.
                stream->tonePhase += 2 * 3.14159265358979 * 440 / 8000;
            }
            if (recorded) {
                AddExtension(packet, extension);
            }
            bytes += Interleaved(static_cast<std::uint8_t>(stream->audioChannel), packet);
            ++stream->audioSequence;
            stream->audioTimestamp += static_cast<std::uint32_t>(samples);
        }
        // The whole frame goes out as one queue entry, so replies land between frames.
        connection->Send(std::move(bytes));
    }
    // At 25 frames a second each frame adds 40 ms here and 3600 ticks of the 90 kHz clock below.
    // These are integer divisions: 30 frames a second give 33 ms and 3000 ticks.
    stream->replayMsec += 1000 / settings.frameRate;
    // After the last access unit the clip starts over, while media time and timestamps run on.
    stream->unit = (stream->unit + 1) % units.size();
    stream->timestamp += static_cast<std::uint32_t>(90000 / settings.frameRate);
    if (stream->unpaced) {
        // Goes through the timer instead of calling Tick directly, so that reads and writes get
        // their turn between frames and the calls do not nest.
        stream->timer->expires_after(std::chrono::microseconds(0));
    } else {
        // Counted from the previous expiry, not from now, so a late handler does not shift the
        // frames after it.
        stream->timer->expires_at(stream->timer->expiry() + std::chrono::microseconds(1000000 / settings.frameRate));
    }
    // The handler holds the stream weakly, so EndStream can free it at once.
    std::weak_ptr<RtspStream> weak = stream;
    stream->timer->async_wait([this, weak](boost::system::error_code ec) {
        if (ec) {
            return;
        }
        if (auto s = weak.lock()) {
            Tick(s);
        }
    });
}

// Checks run in a fixed order: CSeq, OPTIONS, digest, forced status, session, then the URL and its
// key, and last the method itself. Each path sends one reply and then returns; later steps rely on
// what the earlier ones settled.
void RecorderRtspServer::Impl::Handle(const std::shared_ptr<RtspConnection>& connection, const RtspRequest& request) {
    const std::string cseq = request.Header("CSeq");
    std::vector<std::string> extra;
    std::string body;
    std::string note;
    // Reads extra, body and note at the time of the call, so they must be filled in before it. It
    // also logs the request.
    auto reply = [&](int status) {
        Record(connection->id, request, status, note);
        std::string text = "RTSP/1.0 " + std::to_string(status) + " " + ReasonOf(status) + "\r\n";
        if (!cseq.empty()) {
            text += "CSeq: " + cseq + "\r\n";
        }
        text += "Server: Recorder Simulator\r\n";
        for (const auto& line : extra) {
            text += line + "\r\n";
        }
        if (!body.empty()) {
            text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        }
        connection->Send(text + "\r\n" + body);
    };
    if (cseq.empty() || cseq.size() > 10) {
        reply(400);
        return;
    }
    // Answered before the digest check, so a client can ask for the methods without credentials.
    if (request.method == "OPTIONS") {
        extra.push_back("Public: OPTIONS, DESCRIBE, SETUP, PLAY, PAUSE, TEARDOWN, GET_PARAMETER");
        reply(200);
        return;
    }
    // The recorder takes as digest uri the request's URL or the stream's URL it belongs to
    // (clients sign every request of a session with the URL they opened).
    std::string digestTarget = request.uri;
    {
        std::map<std::string, std::string> parameters;
        const std::string authorization = request.Header("Authorization");
        if (DigestAuthenticator::ParseParameters(authorization, parameters)) {
            const std::string& signed_ = parameters["uri"];
            const std::size_t track = request.uri.rfind("/trackID=");
            const std::string streamUrl = track == std::string::npos ? request.uri : request.uri.substr(0, track);
            // For a request on ".../cam/trackID=0", a digest signed for ".../cam" or ".../cam/" is
            // accepted as its target. With any other signed address the digest is checked against
            // the request's own URL.
            if (signed_ == streamUrl || signed_ + "/" == streamUrl || signed_ == streamUrl + "/") {
                digestTarget = signed_;
            }
        }
    }
    // Verification is tied to the connection id, which ConnectionGone later tells the
    // authenticator to forget.
    const auto verdict = auth->Verify(connection->id, request.method, digestTarget, request.Header("Authorization"));
    if (verdict != DigestAuthenticator::Verdict::Ok) {
        for (const auto& challenge : auth->Challenge(connection->id, verdict == DigestAuthenticator::Verdict::Stale)) {
            extra.push_back("WWW-Authenticate: " + challenge);
        }
        note = DigestAuthenticator::VerdictText(verdict);
        reply(401);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(stateMutex);
        // Looked up after the digest check, so a forced status does not replace the 401 exchange.
        // The log line is written here because Record would lock stateMutex a second time.
        const auto found = forced.find(request.method);
        if (found != forced.end()) {
            const int status = found->second;
            lines.push_back("#" + std::to_string(connection->id) + " " + request.method + " " + MaskKey(request.uri) +
                            " " + std::to_string(status));
            stateChanged.notify_all();
            std::string text = "RTSP/1.0 " + std::to_string(status) + " " + ReasonOf(status) + "\r\nCSeq: " + cseq +
                               "\r\n\r\n";
            connection->Send(text);
            return;
        }
    }

    // Requests inside a session.
    std::shared_ptr<RtspStream> stream;
    const std::string sessionHeader = request.Header("Session");
    // Clients may send the header back with its parameters: "ABCD;timeout=60" gives "ABCD".
    const std::string sessionId = sessionHeader.substr(0, sessionHeader.find(';'));
    if (!sessionId.empty()) {
        const auto found = streams.find(sessionId);
        // A session opened on another connection counts as not found.
        if (found == streams.end() || connection->streamIds.count(sessionId) == 0) {
            reply(454);
            return;
        }
        stream = found->second;
    }
    // Answered with or without a session and before the URL is parsed, so it serves as a
    // keep-alive on any address.
    if (request.method == "GET_PARAMETER" || request.method == "SET_PARAMETER") {
        if (stream) {
            extra.push_back("Session: " + stream->id);
        }
        reply(200);
        return;
    }
    if (request.method == "TEARDOWN") {
        if (!stream) {
            reply(454);
            return;
        }
        // Removed here because EndStream does not touch the connection's own list. The local
        // shared_ptr keeps the stream, and the id passed on, alive until the reply is sent.
        connection->streamIds.erase(stream->id);
        EndStream(stream->id);
        CountChanged();
        reply(200);
        return;
    }

    RecorderStreamUrl url;
    // Zero means the URL was understood; any other value is the RTSP status to answer.
    if (const int status = ParseRecorderStreamUrl(request.uri, settings.channels, url); status != 0) {
        reply(status);
        return;
    }
    const bool recorded = url.kind != StreamKind::Live;
    const std::string require = request.Header("Require");
    if (settings.sessionKeys && request.method != "PAUSE") {
        // The list is fetched for each request, so a key no longer in it fails from the next
        // request on. PAUSE is exempt.
        const auto keys = settings.issuedKeys ? settings.issuedKeys() : std::vector<std::string>();
        bool known = !url.sessionKey.empty() && std::find(keys.begin(), keys.end(), url.sessionKey) != keys.end();
        for (const auto& [id, other] : streams) {
            // The request's own stream is left out of the comparison; streams of other connections
            // count too.
            if (other != stream && other->url.sessionKey == url.sessionKey && other->url.kind != url.kind) {
                known = false;  // one key serves streams of one kind at a time
            }
        }
        if (!known) {
            reply(562);
            return;
        }
    }

    if (request.method == "DESCRIBE") {
        // A Require header is accepted here when it names the replay tag and the stream is
        // recorded; a live stream supports no required option.
        if (!require.empty() && !(recorded && HasTag(require, kReplayTag))) {
            extra.push_back("Unsupported: " + require);
            reply(551);
            return;
        }
        // The decoder settings come from the clip, so a client can set up its decoder before the
        // first frame.
        body = "v=0\r\no=- " + std::to_string(connection->id) + " 1 IN IP4 " + settings.bindAddress +
               "\r\ns=Recorder Simulator\r\nc=IN IP4 0.0.0.0\r\nt=0 0\r\n" +
               std::string(recorded ? "" : "a=range:npt=0-\r\n") + "m=video 0 RTP/AVP 96\r\n" +
               "a=rtpmap:96 H264/90000\r\na=fmtp:96 packetization-mode=1;profile-level-id=" + clip.ProfileLevelId() +
               ";sprop-parameter-sets=" + clip.ParameterSets() + "\r\na=framerate:" +
               std::to_string(settings.frameRate) + "\r\na=control:trackID=0\r\n";
        if (settings.audio) {
            body += "m=audio 0 RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\na=control:trackID=1\r\n";
        }
        std::string base = request.uri;
        // With a trailing slash the relative control name "trackID=0" is added to the stream's
        // URL; without it, it would replace the last path part.
        if (!base.empty() && base.back() != '/') {
            base += '/';
        }
        extra.push_back("Content-Base: " + base);
        extra.push_back("Content-Type: application/sdp");
        reply(200);
        return;
    }
    if (request.method == "SETUP") {
        const bool audioTrack = settings.audio && url.track == 1;
        // Track 1 exists just when audio is switched on; other numbers are not found.
        if (url.track != 0 && !audioTrack) {
            reply(404);
            return;
        }
        if (recorded && !HasTag(require, kReplayTag)) {
            extra.push_back("Unsupported: " + std::string(kReplayTag));
            reply(551);
            return;
        }
        const std::string transport = request.Header("Transport");
        const std::size_t interleaved = transport.find("interleaved=");
        if (transport.find("RTP/AVP/TCP") == std::string::npos || interleaved == std::string::npos) {
            reply(461);
            return;
        }
        // Reads up to the dash: "interleaved=2-3" gives 2. The limit of 254 leaves room for
        // channel + 1, which the reply names and which must fit in one byte.
        const int channel = std::atoi(transport.c_str() + interleaved + 12);
        if (channel < 0 || channel > 254) {
            reply(461);
            return;
        }
        // A SETUP inside a session adds the audio track to the stream already there, so it takes
        // no further session from the limits.
        if (stream) {
            // The audio track joins the video's session; nothing else is left to set up.
            if (!audioTrack || stream->audioChannel >= 0 || channel == stream->channel) {
                reply(455);
                return;
            }
            stream->audioChannel = channel;
            stream->audioSequence = static_cast<std::uint16_t>(std::strtoul(RandomHex(4).c_str(), nullptr, 16));
            stream->audioSsrc = static_cast<std::uint32_t>(std::strtoul(RandomHex(8).c_str(), nullptr, 16));
            extra.push_back("Session: " + stream->id + ";timeout=60");
            extra.push_back("Transport: RTP/AVP/TCP;unicast;interleaved=" + std::to_string(channel) + "-" +
                            std::to_string(channel + 1) + ";ssrc=" + RandomHex(8));
            reply(200);
            return;
        }
        if (audioTrack) {
            reply(455);  // the video track comes first
            return;
        }
        // Counted over all connections. Backup streams have no limit here.
        std::size_t live = 0;
        std::size_t playback = 0;
        for (const auto& [id, other] : streams) {
            live += other->url.kind == StreamKind::Live ? 1 : 0;
            playback += other->url.kind == StreamKind::Playback ? 1 : 0;
        }
        if (url.kind == StreamKind::Live && live >= static_cast<std::size_t>(settings.maxLiveSessions)) {
            reply(560);
            return;
        }
        if (url.kind == StreamKind::Playback && playback >= static_cast<std::size_t>(settings.maxPlaybackSessions)) {
            reply(561);
            return;
        }
        auto created = std::make_shared<RtspStream>();
        created->id = RandomHex(16);
        created->url = url;
        created->connection = connection;
        created->channel = static_cast<std::uint8_t>(channel);
        created->timer = std::make_unique<asio::steady_timer>(*ioc);
        created->sequence = static_cast<std::uint16_t>(std::strtoul(RandomHex(4).c_str(), nullptr, 16));
        created->ssrc = static_cast<std::uint32_t>(std::strtoul(RandomHex(8).c_str(), nullptr, 16));
        // The map is the owner; the connection keeps the id so that its end also ends the stream.
        streams[created->id] = created;
        connection->streamIds.insert(created->id);
        CountChanged();
        extra.push_back("Session: " + created->id + ";timeout=60");
        extra.push_back("Transport: RTP/AVP/TCP;unicast;interleaved=" + std::to_string(channel) + "-" +
                        std::to_string(channel + 1) + ";ssrc=" + RandomHex(8));
        reply(200);
        return;
    }
    if (request.method == "PLAY" || request.method == "PAUSE") {
        if (!stream) {
            reply(454);
            return;
        }
        // The URL must name the stream the session was set up for; the track part is not compared.
        if (url.streamPath != stream->url.streamPath) {
            reply(455);
            return;
        }
        extra.push_back("Session: " + stream->id);
        if (request.method == "PAUSE") {
            // The position stays in the stream, so a later PLAY without a clock range goes on from
            // the same frame and time.
            stream->playing = false;
            stream->timer->cancel();
            reply(200);
            return;
        }
        const std::string range = request.Header("Range");
        const std::string scale = request.Header("Scale");
        if (recorded) {
            if (!HasTag(require, kReplayTag)) {
                extra.push_back("Unsupported: " + std::string(kReplayTag));
                reply(551);
                return;
            }
            if (!range.empty() && !PlaybackRange(range)) {
                reply(457);
                return;
            }
            if (!scale.empty() && !Number(scale)) {
                reply(400);
                return;
            }
        }
        if (recorded) {
            // The header extension has one byte for it: CSeq 300 is sent as 44. It lets a client
            // tell frames of this PLAY from those of an earlier one.
            stream->playCseq = static_cast<std::uint8_t>(std::strtoul(cseq.c_str(), nullptr, 10) & 0xff);
            std::int64_t start = 0;
            // Without a clock start the stream keeps its current time.
            if (ClockStartMsec(range, start)) {
                stream->replayMsec = start;
            }
            std::int64_t end = -1;
            // Set at each PLAY, so one without an end also lifts the end of the PLAY before.
            stream->endMsec = ClockEndMsec(range, end) ? end : -1;
            stream->unpaced = request.Header("Rate-Control") == "no";
            const std::int64_t stopAfter = backupStopAfterMsec.load();
            // Counted from the start time, so it must come after the range has been applied. A
            // start at 10000 with a stop after 5000 ends the stream at 15000.
            stream->stopAtMsec =
                stream->url.kind == StreamKind::Backup && stopAfter >= 0 ? stream->replayMsec + stopAfter : -1;
        }
        {
            std::lock_guard<std::mutex> lock(stateMutex);
            // Stored before the reply goes out, so a client that has its 200 will find the record
            // in plays().
            playRecords.push_back(RtspPlayRecord{stream->url.streamPath, StreamKindText(stream->url.kind), range, scale,
                                                 request.Header("Rate-Control"), request.Header("Immediate")});
        }
        if (!range.empty()) {
            extra.push_back("Range: " + range);
        }
        if (!scale.empty()) {
            extra.push_back("Scale: " + scale);
        }
        // Taken before the first Tick of a new start, so these are the numbers the first packet
        // will carry.
        extra.push_back("RTP-Info: url=" + MaskKey(request.uri) + "/trackID=0;seq=" + std::to_string(stream->sequence) +
                        ";rtptime=" + std::to_string(stream->timestamp));
        reply(200);
        // A stream already playing takes over the new range in its next Tick. Arming the timer
        // again would start a second chain of frames beside the first.
        if (!stream->playing) {
            stream->playing = true;
            // Also sets the base from which Tick counts its later expiry times.
            stream->timer->expires_after(std::chrono::milliseconds(0));
            std::weak_ptr<RtspStream> weak = stream;
            stream->timer->async_wait([this, weak](boost::system::error_code ec) {
                if (ec) {
                    return;
                }
                if (auto s = weak.lock()) {
                    Tick(s);
                }
            });
        }
        return;
    }
    reply(501);
}

// ---------------------------------------------------------------------------------------

RecorderRtspServer::RecorderRtspServer(Settings settings) : m_impl(std::make_unique<Impl>(std::move(settings))) {}

// Stop returns at once when the server was not started or has been stopped, so destruction is fine
// in each state.
RecorderRtspServer::~RecorderRtspServer() { Stop(); }

bool RecorderRtspServer::Start(std::string& error) { return m_impl->Start(error); }

void RecorderRtspServer::Stop() { m_impl->Stop(); }

unsigned short RecorderRtspServer::port() const { return m_impl->boundPort; }

std::size_t RecorderRtspServer::sessionCount() const {
    std::lock_guard<std::mutex> lock(m_impl->stateMutex);
    return m_impl->streamCount;
}

bool RecorderRtspServer::waitForSessionCount(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_impl->stateMutex);
    // Waits for exactly this count and returns false if it is not reached in time. CountChanged
    // wakes the wait on each change.
    return m_impl->stateChanged.wait_for(lock, timeout, [&] { return m_impl->streamCount == count; });
}

std::size_t RecorderRtspServer::connectionCount() const {
    std::lock_guard<std::mutex> lock(m_impl->stateMutex);
    return m_impl->connectionTotal;
}

std::vector<std::string> RecorderRtspServer::requestLines() const {
    std::lock_guard<std::mutex> lock(m_impl->stateMutex);
    return m_impl->lines;
}

std::vector<RtspPlayRecord> RecorderRtspServer::plays() const {
    std::lock_guard<std::mutex> lock(m_impl->stateMutex);
    return m_impl->playRecords;
}

void RecorderRtspServer::setStatus(const std::string& method, int status) {
    std::lock_guard<std::mutex> lock(m_impl->stateMutex);
    // Zero lifts the forced status. One set for OPTIONS has no effect, as that method is answered
    // earlier.
    if (status == 0) {
        m_impl->forced.erase(method);
    } else {
        m_impl->forced[method] = status;
    }
}

void RecorderRtspServer::setBackupStopAfter(std::int64_t msec) {
    // Any negative value means no stop. Read at each PLAY of a backup stream, so a stream already
    // running keeps its stop point.
    m_impl->backupStopAfterMsec = msec < 0 ? -1 : msec;
}

void RecorderRtspServer::setPassword(const std::string& password) {
    std::lock_guard<std::mutex> lock(m_impl->lifeMutex);
    // Stored even when the server is not running, so that a later Start builds its authenticator
    // with this password.
    m_impl->settings.password = password;
    if (!m_impl->started || m_impl->stopped) {
        return;
    }
    // The authenticator belongs to the I/O thread.
    std::promise<void> done;
    auto future = done.get_future();
    // Capturing done by reference works because this call waits below until the handler has run.
    // Holding lifeMutex keeps Stop from ending the I/O thread in between, which would leave the
    // wait without an end.
    asio::post(*m_impl->ioc, [this, password, &done] {
        m_impl->auth->SetPassword(password);
        done.set_value();
    });
    future.get();
}

void RecorderRtspServer::dropConnections() {
    std::lock_guard<std::mutex> lock(m_impl->lifeMutex);
    if (!m_impl->started || m_impl->stopped) {
        return;
    }
    std::promise<void> done;
    auto future = done.get_future();
    asio::post(*m_impl->ioc, [this, &done] {
        // Works on a copy, because each Reset leads to ConnectionGone, which erases from the map
        // itself.
        auto connections = m_impl->connections;
        for (auto& [id, weak] : connections) {
            if (auto c = weak.lock()) {
                c->Reset();
            }
        }
        done.set_value();
    });
    future.get();
}

} // namespace RecorderSim
