#include "ControlServer.h"

#include "Simulator.h"
#include "RecorderRtspServer.h"

#include <boost/asio.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace RecorderSim {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

constexpr std::size_t kMaxLine = 64 * 1024;

std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char c = text[++i];
            out += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool ParseCount(const std::string& text, long long max, long long& out) {
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789-") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0' && out >= -1 && out <= max;
}

class ControlConnection : public std::enable_shared_from_this<ControlConnection> {
public:
    ControlConnection(tcp::socket socket, ControlServer& server) : m_socket(std::move(socket)), m_server(server) {}

    void Read() {
        auto self = shared_from_this();
        asio::async_read_until(m_socket, asio::dynamic_buffer(m_input, kMaxLine), '\n',
                               [self](boost::system::error_code ec, std::size_t n) {
                                   if (ec) {
                                       return;
                                   }
                                   std::string line = self->m_input.substr(0, n - 1);
                                   self->m_input.erase(0, n);
                                   if (!line.empty() && line.back() == '\r') {
                                       line.pop_back();
                                   }
                                   self->m_output = self->m_server.Execute(line) + "\n";
                                   self->Write();
                               });
    }

    void Close() {
        boost::system::error_code ec;
        m_socket.close(ec);
    }

private:
    void Write() {
        auto self = shared_from_this();
        asio::async_write(m_socket, asio::buffer(m_output), [self](boost::system::error_code ec, std::size_t) {
            if (!ec) {
                self->Read();
            }
        });
    }

    tcp::socket m_socket;
    ControlServer& m_server;
    std::string m_input;
    std::string m_output;
};

} // namespace

struct ControlServer::Impl {
    explicit Impl(Simulator& s) : simulator(s) {}

    void Accept(ControlServer& owner) {
        acceptor->async_accept([this, &owner](boost::system::error_code ec, tcp::socket socket) {
            if (ec) {
                return;
            }
            auto connection = std::make_shared<ControlConnection>(std::move(socket), owner);
            clients.erase(std::remove_if(clients.begin(), clients.end(), [](const auto& w) { return w.expired(); }),
                          clients.end());
            clients.push_back(connection);
            connection->Read();
            Accept(owner);
        });
    }

    // The flood of "flood": toggles of one event on channels 0..channels-1, `parts` parts a
    // second (every part carries every channel), for `seconds`; a new flood ends the former.
    void StartFlood(const std::string& name, int channels, long long parts, long long seconds) {
        StopFlood();
        std::lock_guard<std::mutex> lock(floodMutex);
        floodStopping = false;
        floodRunning = true;
        floodSent = 0;
        flood = std::thread([this, name, channels, parts, seconds] {
            Flood(name, channels, parts, seconds);
            std::lock_guard<std::mutex> done(floodMutex);
            floodRunning = false;
            floodCondition.notify_all();
        });
    }
    void Flood(const std::string& name, int channels, long long parts, long long seconds) {
        constexpr auto kTick = std::chrono::milliseconds(10);
        const auto begin = std::chrono::steady_clock::now();
        const auto end = begin + std::chrono::seconds(seconds);
        long long sent = 0;
        for (auto next = begin; next < end; next += kTick) {
            std::unique_lock<std::mutex> wait(floodMutex);
            if (floodCondition.wait_until(wait, next, [this] { return floodStopping; })) {
                return;
            }
            wait.unlock();
            // As many parts as are due by now, so that a slow reader gets the whole rate.
            const auto elapsed = std::chrono::duration<double>(next - begin).count();
            const auto due = static_cast<long long>(elapsed * static_cast<double>(parts));
            std::vector<std::vector<SimEvent>> batch;
            for (; sent < due; ++sent) {
                std::vector<SimEvent> part;
                for (int channel = 0; channel < channels; ++channel) {
                    part.emplace_back(name, channel, sent % 2 == 0);
                }
                batch.push_back(std::move(part));
            }
            if (!batch.empty()) {
                simulator.pushEventParts(batch);
                std::lock_guard<std::mutex> count(floodMutex);
                floodSent = sent;
            }
        }
    }
    // Until the flood has ended; the parts it sent, none when it did not end in time.
    std::optional<long long> WaitFlood(std::chrono::milliseconds bound) {
        std::unique_lock<std::mutex> lock(floodMutex);
        if (!floodCondition.wait_for(lock, bound, [this] { return !floodRunning; })) {
            return std::nullopt;
        }
        return floodSent;
    }
    void StopFlood() {
        {
            std::lock_guard<std::mutex> lock(floodMutex);
            floodStopping = true;
        }
        floodCondition.notify_all();
        if (flood.joinable()) {
            flood.join();
        }
    }

    Simulator& simulator;
    std::mutex floodMutex;
    std::condition_variable floodCondition;
    bool floodStopping = false;
    bool floodRunning = false;
    long long floodSent = 0; // parts of the current or last flood sent so far
    std::thread flood;
    asio::io_context ioc{1};
    std::unique_ptr<tcp::acceptor> acceptor;
    std::vector<std::weak_ptr<ControlConnection>> clients;
    std::thread thread;
    unsigned short port = 0;
};

ControlServer::ControlServer(Simulator& simulator) : m_impl(std::make_unique<Impl>(simulator)) {}

ControlServer::~ControlServer() { Stop(); }

bool ControlServer::Start(unsigned short port, std::string* error) {
    boost::system::error_code ec;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    m_impl->acceptor = std::make_unique<tcp::acceptor>(m_impl->ioc);
    m_impl->acceptor->open(endpoint.protocol(), ec);
    if (!ec) {
        m_impl->acceptor->set_option(asio::socket_base::reuse_address(true), ec);
    }
    if (!ec) {
        m_impl->acceptor->bind(endpoint, ec);
    }
    if (!ec) {
        m_impl->acceptor->listen(asio::socket_base::max_listen_connections, ec);
    }
    if (ec) {
        if (error) {
            *error = "cannot listen on the control port: " + ec.message();
        }
        m_impl->acceptor.reset();
        return false;
    }
    m_impl->port = m_impl->acceptor->local_endpoint().port();
    m_impl->Accept(*this);
    m_impl->thread = std::thread([this] { m_impl->ioc.run(); });
    return true;
}

void ControlServer::Stop() {
    m_impl->StopFlood();
    if (!m_impl->thread.joinable()) {
        return;
    }
    asio::post(m_impl->ioc, [this] {
        boost::system::error_code ec;
        m_impl->acceptor->close(ec);
        for (auto& weak : m_impl->clients) {
            if (auto c = weak.lock()) {
                c->Close();
            }
        }
        m_impl->ioc.stop();
    });
    m_impl->thread.join();
    m_impl->acceptor.reset();
}

unsigned short ControlServer::port() const { return m_impl->port; }

const std::vector<ControlServer::Command>& ControlServer::Commands() {
    static const std::vector<Command> commands = {
        {"event", "<name> <index> True|False",
         "push one event to every open event stream, as the recorder reports an alarm (what\n"
         "event rules and the event log see); <index> counts channels from 0 (\"event\n"
         "MotionDetection 0 True\" is the first channel), an alarm input, alarm output or\n"
         "system unit keeps the device's own number"},
        {"flood", "<name> <channels> <parts/s> <seconds>",
         "toggles of one event on channels 0..channels-1 from a thread of their own, each part\n"
         "carrying every channel, the first part True; a new flood ends the former"},
        {"wait-flood", "<ms>", "wait until the flood has ended (\"OK <parts it sent>\")"},
        {"config-change", "<uri>", "push a configuration-change notice"},
        {"part", "<content-type> <text>", "push a raw part; \\r, \\n and \\\\ in <text> are escapes"},
        {"streams", "", "the number of open event streams (\"OK <n>\")"},
        {"wait-streams", "<count> <ms>", "wait until that many event streams are open"},
        {"wait-requests", "<count> <ms>", "wait until that many requests were logged"},
        {"end-streams", "", "end the event streams cleanly"},
        {"drop-streams", "", "reset the event streams' connections"},
        {"recording", "<channel> <start> <end>", "add a recorded span: channel from 0, seconds since 1970 (UTC)"},
        {"firmware-outcome", "success|download-fail|update-fail", "how the next firmware update ends"},
        {"firmware-slow-read", "<bytes per read> <ms between reads>",
         "read firmware uploads slowly (0 bytes: at full speed)"},
        {"fault", "<rule>", "switch a fault on (the rules of --fault)"},
        {"clear-faults", "", "switch every fault off"},
        {"session-keys", "", "the media session keys handed out, blank-separated"},
        {"rtsp-sessions", "", "the RTSP sessions open now (\"OK <n>\")"},
        {"wait-rtsp-sessions", "<count> <ms>", "wait until exactly <count> RTSP sessions are open"},
        {"rtsp-plays", "", "each PLAY so far as \"<kind>:<range>\", blank-separated"},
        {"drop-rtsp", "", "reset every RTSP connection"},
        {"backup-stop-after", "<ms>|off", "backup streams played next stop after <ms> of media (0: silent)"},
    };
    return commands;
}

std::string ControlServer::Usage(std::size_t indent) {
    const std::string margin(indent, ' ');
    std::string out;
    for (const Command& command : Commands()) {
        out += margin + command.name;
        if (*command.form) {
            out += std::string(" ") + command.form;
        }
        out += "\n";
        std::istringstream meaning(command.meaning);
        for (std::string line; std::getline(meaning, line);) {
            out += margin + "    " + line + "\n";
        }
    }
    return out;
}

std::string ControlServer::Execute(const std::string& line) {
    const auto space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    std::istringstream args(rest);
    Simulator& sim = m_impl->simulator;
    // The usage lists every command: one it does not list is not taken.
    const auto& known = Commands();
    if (std::none_of(known.begin(), known.end(), [&](const Command& c) { return command == c.name; })) {
        return "ERR unknown command";
    }

    if (command == "event") {
        SimEvent event;
        std::string index;
        std::string state;
        std::string extra;
        long long n = 0;
        if (!(args >> event.name >> index >> state) || (args >> extra) || !ParseCount(index, 100000, n) ||
            (state != "True" && state != "False")) {
            return "ERR usage: event <name> <index> <True|False>";
        }
        event.index = static_cast<int>(n);
        event.state = state == "True";
        return "OK " + std::to_string(sim.pushEvent(event));
    }
    if (command == "flood") {
        SimEvent event;
        std::string channels;
        std::string parts;
        std::string seconds;
        std::string extra;
        long long c = 0;
        long long p = 0;
        long long t = 0;
        if (!(args >> event.name >> channels >> parts >> seconds) || (args >> extra) ||
            !ParseCount(channels, sim.config().channels, c) || c < 1 || !ParseCount(parts, 100000, p) || p < 1 ||
            !ParseCount(seconds, 86400, t) || t < 1) {
            return "ERR usage: flood <name> <channels> <parts per second> <seconds>";
        }
        m_impl->StartFlood(event.name, static_cast<int>(c), p, t);
        return "OK";
    }
    if (command == "wait-flood") {
        std::string ms;
        std::string extra;
        long long t = 0;
        if (!(args >> ms) || (args >> extra) || !ParseCount(ms, 600000, t) || t < 0) {
            return "ERR usage: wait-flood <ms>";
        }
        const auto sent = m_impl->WaitFlood(std::chrono::milliseconds(t));
        return sent ? "OK " + std::to_string(*sent) : "ERR timeout";
    }
    if (command == "config-change") {
        if (rest.empty()) {
            return "ERR usage: config-change <uri>";
        }
        SimEvent event;
        event.name = "ConfigChange";
        event.configUri = rest;
        return "OK " + std::to_string(sim.pushEvent(event));
    }
    if (command == "part") {
        const auto gap = rest.find(' ');
        if (gap == std::string::npos || gap == 0) {
            return "ERR usage: part <content-type> <text>";
        }
        return "OK " + std::to_string(sim.pushPart(rest.substr(0, gap), Unescape(rest.substr(gap + 1))));
    }
    if (command == "recording") {
        // "recording <channel> <start> <end>": channel 0-based, seconds since 1970 (UTC), on
        // overlapped id 0, of the normal recording type.
        std::string channel;
        std::string start;
        std::string end;
        std::string extra;
        long long c = 0;
        char* stop = nullptr;
        if (!(args >> channel >> start >> end) || (args >> extra) || !ParseCount(channel, sim.config().channels - 1, c) ||
            c < 0) {
            return "ERR usage: recording <channel> <start> <end>";
        }
        const long long from = std::strtoll(start.c_str(), &stop, 10);
        const bool fromOk = stop != nullptr && *stop == '\0' && !start.empty();
        const long long to = std::strtoll(end.c_str(), &stop, 10);
        if (!fromOk || stop == nullptr || *stop != '\0' || end.empty() || from < 0 || to <= from) {
            return "ERR usage: recording <channel> <start> <end>";
        }
        sim.operations().AddRecording(static_cast<int>(c), 0, RecordingSpan{from, to, "Normal"});
        return "OK";
    }
    if (command == "firmware-outcome") {
        if (rest == "success") {
            sim.firmware().SetOutcome(FirmwareOutcome::Success);
        } else if (rest == "download-fail") {
            sim.firmware().SetOutcome(FirmwareOutcome::DownloadFail);
        } else if (rest == "update-fail") {
            sim.firmware().SetOutcome(FirmwareOutcome::UpdateFail);
        } else {
            return "ERR usage: firmware-outcome success|download-fail|update-fail";
        }
        return "OK";
    }
    if (command == "firmware-slow-read") {
        std::string bytes;
        std::string ms;
        long long b = 0;
        long long t = 0;
        if (!(args >> bytes >> ms) || !ParseCount(bytes, 8 * 1024 * 1024, b) || !ParseCount(ms, 600000, t) || b < 0 ||
            t < 0) {
            return "ERR usage: firmware-slow-read <bytes per read, 0 off> <ms between reads>";
        }
        sim.firmware().SetSlowRead({static_cast<std::size_t>(b), std::chrono::milliseconds(t)});
        return "OK";
    }
    if (command == "streams") {
        return "OK " + std::to_string(sim.eventStreamCount());
    }
    if (command == "wait-streams" || command == "wait-requests") {
        std::string count;
        std::string ms;
        long long c = 0;
        long long t = 0;
        if (!(args >> count >> ms) || !ParseCount(count, 1000000, c) || !ParseCount(ms, 600000, t) || c < 0 ||
            t < 0) {
            return "ERR usage: " + command + " <count> <ms>";
        }
        const auto timeout = std::chrono::milliseconds(t);
        const bool ok = command == "wait-streams" ? sim.waitForEventStreams(static_cast<std::size_t>(c), timeout)
                                                  : sim.waitForRequests(static_cast<std::size_t>(c), timeout);
        return ok ? "OK" : "ERR timeout";
    }
    if (command == "rtsp-sessions" || command == "wait-rtsp-sessions") {
        const RecorderRtspServer* rtsp = sim.rtsp();
        if (rtsp == nullptr) {
            return "ERR no RTSP server";
        }
        if (command == "rtsp-sessions") {
            return "OK " + std::to_string(rtsp->sessionCount());
        }
        std::string count;
        std::string ms;
        long long c = 0;
        long long t = 0;
        if (!(args >> count >> ms) || !ParseCount(count, 1000000, c) || !ParseCount(ms, 600000, t) || c < 0 ||
            t < 0) {
            return "ERR usage: wait-rtsp-sessions <count> <ms>";
        }
        // Exactly `count` open sessions, as SETUP and TEARDOWN leave them.
        return rtsp->waitForSessionCount(static_cast<std::size_t>(c), std::chrono::milliseconds(t)) ? "OK"
                                                                                                   : "ERR timeout";
    }
    if (command == "rtsp-plays") {
        const RecorderRtspServer* rtsp = sim.rtsp();
        if (rtsp == nullptr) {
            return "ERR no RTSP server";
        }
        std::string answer = "OK";
        for (const RtspPlayRecord& play : rtsp->plays()) {
            answer += " " + play.kind + ":" + (play.range.empty() ? "-" : play.range);
        }
        return answer;
    }
    if (command == "drop-rtsp") {
        RecorderRtspServer* rtsp = sim.rtsp();
        if (rtsp == nullptr) {
            return "ERR no RTSP server";
        }
        rtsp->dropConnections();
        return "OK";
    }
    if (command == "backup-stop-after") {
        // "backup-stop-after <ms>" (0: backup streams send nothing) or "backup-stop-after off".
        RecorderRtspServer* rtsp = sim.rtsp();
        if (rtsp == nullptr) {
            return "ERR no RTSP server";
        }
        std::string value;
        long long ms = 0;
        if (!(args >> value)) {
            return "ERR usage: backup-stop-after <ms>|off";
        }
        if (value == "off") {
            rtsp->setBackupStopAfter(-1);
            return "OK";
        }
        if (!ParseCount(value, 86400000, ms) || ms < 0) {
            return "ERR usage: backup-stop-after <ms>|off";
        }
        rtsp->setBackupStopAfter(ms);
        return "OK";
    }
    if (command == "end-streams") {
        sim.endEventStreams();
        return "OK";
    }
    if (command == "drop-streams") {
        sim.dropEventStreams();
        return "OK";
    }
    if (command == "fault") {
        std::string error;
        return sim.setFault(rest, &error) ? "OK" : "ERR " + error;
    }
    if (command == "clear-faults") {
        sim.clearFaults();
        return "OK";
    }
    if (command == "session-keys") {
        std::string out = "OK";
        for (const auto& key : sim.issuedSessionKeys()) {
            out += " " + key;
        }
        return out;
    }
    return "ERR unknown command";
}

} // namespace RecorderSim
