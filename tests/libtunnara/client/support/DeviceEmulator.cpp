/*
 * Bytes fed in per link are collected until whole frames can be cut out, then channel 0 goes to
 * the command handler and other channels go to the service, the echo or the record. Replies and
 * device-initiated data leave through the sender attached for the link. One mutex covers parsing,
 * state changes and sending, so the handlers run with it held and a sender must not call back into
 * the emulator. A link has to be attached before anything can be sent to it.
 */
#include "DeviceEmulator.h"

#include <sstream>

namespace tunnaratest {

DeviceEmulator::DeviceEmulator(Options options) : m_options(std::move(options)), m_nextDataId(m_options.firstDataId) {}

// The header is '#', the channel id and a two-byte big-endian length. A 300-byte body has the
// length bytes 0x01 and 0x2C.
std::string DeviceEmulator::frame(int chid, const std::string& body) {
    std::string out;
    out.push_back('#');
    out.push_back(static_cast<char>(chid & 0xFF));
    out.push_back(static_cast<char>((body.size() >> 8) & 0xFF));
    out.push_back(static_cast<char>(body.size() & 0xFF));
    out += body;
    return out;
}

void DeviceEmulator::attach(int link, Sender toClient) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_senders[link] = std::move(toClient);
}

void DeviceEmulator::detach(int link) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Only the sender and any half-received frame go; the link's ids and channels stay in the
    // state for tests to inspect.
    m_senders.erase(link);
    m_pending.erase(link);
    m_state.detached.push_back(link);
    m_changed.notify_all();
}

void DeviceEmulator::feed(int link, const char* data, int len) {
    std::lock_guard<std::mutex> lock(m_lock);
    std::string& buf = m_pending[link];
    buf.append(data, static_cast<size_t>(len));
    for (;;) {
        if (buf.size() < 4) {
            break;
        }
        // Out of step, the parser drops one byte at a time until a '#' comes up, and counts each
        // dropped byte as a framing error.
        if (buf[0] != '#') {
            ++m_state.framingErrors;
            buf.erase(0, 1);
            continue;
        }
        const int chid = static_cast<unsigned char>(buf[1]);
        // The unsigned casts keep length bytes above 0x7F from being sign-extended.
        const size_t bodyLen = (static_cast<size_t>(static_cast<unsigned char>(buf[2])) << 8) |
                               static_cast<unsigned char>(buf[3]);
        // An incomplete frame stays in the pending buffer, and the next feed completes it, so
        // input may be cut anywhere.
        if (buf.size() < 4 + bodyLen) {
            break;
        }
        const std::string body = buf.substr(4, bodyLen);
        buf.erase(0, 4 + bodyLen);
        handleFrame(link, chid, body);
    }
    m_changed.notify_all();
}

void DeviceEmulator::reply(int link, const std::string& text) {
    // Silence stops only the answer: the command has already been recorded and applied, and a text
    // set by replyNextWith stays queued.
    if (m_silent) {
        return;
    }
    std::string body = text;
    if (m_hasNextReply) {
        body = m_nextReply;
        m_hasNextReply = false;
    }
    auto it = m_senders.find(link);
    if (it != m_senders.end()) {
        it->second(frame(0, body));
    }
}

int DeviceEmulator::freeChid(int link) {
    // A forced id is used once and without checking whether it is taken.
    if (m_nextChid > 0) {
        const int chid = m_nextChid;
        m_nextChid = 0;
        return chid;
    }
    for (int chid = 1; chid <= 255; ++chid) {
        auto it = m_state.channels.find({link, chid});
        // An id the client has closed may be reused although its record is still there. With 1 to
        // 255 all open the result is -1.
        if (it == m_state.channels.end() || it->second.closedByClient) {
            return chid;
        }
    }
    return -1;
}

void DeviceEmulator::handleControl(int link, const std::string& text) {
    if (text.empty()) {
        if (link == m_state.ctrlLink) {
            m_state.ctrlClosed = true;
        }
        return;
    }
    // Keep-alives are only counted; they get no reply and stay out of the command list.
    if (text == "keep-alive") {
        ++m_state.keepAlives;
        return;
    }
    // Recorded before parsing, so commands that match no branch below show up too, though they get
    // no reply.
    m_state.commands.push_back(text);
    std::istringstream words(text);
    std::string verb;
    words >> verb;
    if (verb == "ctrl") {
        m_state.ctrlLink = link;
        m_state.linkIds[link] = m_options.ctrlId;
        // With the default options the answer is "ctrl:7", or "ctrl:-5999" when maxClients is set.
        reply(link, "ctrl:" + std::to_string(m_options.maxClients ? -5999 : m_options.ctrlId));
    } else if (verb == "data") {
        // Ids count up per "data" command, by default 9, then 10, whichever link asks.
        const int id = m_nextDataId++;
        m_state.linkIds[link] = id;
        reply(link, "data:" + std::to_string(id));
    } else if (verb == "request") {
        std::string what;
        words >> what;
        if (what == "connect") {
            int sessionId = -1;
            words >> sessionId;
            int dataLink = -1;
            // The request comes in on one link but names its data session by device id, so the id
            // is mapped back to a link. For "request connect 9 tcp 80" that is the link that was
            // answered "data:9".
            for (auto& entry : m_state.linkIds) {
                if (entry.second == sessionId && entry.first != m_state.ctrlLink) {
                    dataLink = entry.first;
                }
            }
            std::string kind;
            int port = -1;
            words >> kind >> port;
            int chid = dataLink >= 0 ? freeChid(dataLink) : -1;
            const bool serviced = m_service && kind == "tcp";
            // A serial is used up even when the connect fails, so a reused (link, chid) never
            // carries an earlier channel's serial.
            const long serial = m_nextSerial++;
            // The service is asked before the channel is recorded; a refusal leaves no record and
            // the client reads "chid:-1".
            if (chid > 0 && serviced && !m_service->open(dataLink, chid, port, serial)) {
                chid = -1;
            }
            if (chid > 0) {
                Channel channel;
                channel.link = dataLink;
                channel.serviced = serviced;
                channel.serial = serial;
                // Overwrites the record of a closed channel with the same id, so received bytes
                // and the closed flag start afresh.
                m_state.channels[{dataLink, chid}] = channel;
            }
            reply(link, "chid:" + std::to_string(chid));
        } else if (what == "get") {
            reply(link, m_options.deviceInfo);
        }
    }
}

void DeviceEmulator::handleFrame(int link, int chid, const std::string& body) {
    if (chid == 0) {
        handleControl(link, body);
        return;
    }
    // Logged before the lookup, so frames for unknown channels are visible to tests as well.
    m_state.dataFrames.push_back({link, chid, static_cast<int>(body.size())});
    auto it = m_state.channels.find({link, chid});
    if (it == m_state.channels.end()) {
        return;
    }
    if (body.empty()) {
        // The record is marked rather than erased, which keeps its received bytes readable and
        // frees the id for reuse.
        it->second.closedByClient = true;
        if (it->second.serviced && m_service) {
            m_service->closed(link, chid);
        }
        return;
    }
    // A serviced channel whose service has since been set to null falls through to the record and
    // echo below.
    if (it->second.serviced && m_service) {
        m_service->data(link, chid, body);
        return;
    }
    it->second.received += body;
    if (m_options.echo) {
        auto sender = m_senders.find(link);
        if (sender != m_senders.end()) {
            sender->second(frame(chid, body));
        }
    }
}

void DeviceEmulator::setSilent(bool silent) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_silent = silent;
}

void DeviceEmulator::replyNextWith(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_nextReply = text;
    m_hasNextReply = true;
}

void DeviceEmulator::setNextChid(int chid) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_nextChid = chid;
}

// Channels already open keep the serviced flag they got at connect; only later connects follow the
// new setting.
void DeviceEmulator::setService(ChannelService* service) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_service = service;
}

void DeviceEmulator::sendData(int link, int chid, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_senders.find(link);
    if (it == m_senders.end()) {
        return;
    }
    // The length field holds at most 65535, so 70000 bytes go out as 65535 and 4465. Empty input
    // sends nothing, because an empty frame would mean close.
    for (size_t pos = 0; pos < bytes.size(); pos += 65535) {
        it->second(frame(chid, bytes.substr(pos, 65535)));
    }
}

void DeviceEmulator::closeChannel(int link, int chid) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_senders.find(link);
    if (it != m_senders.end()) {
        it->second(frame(chid, std::string()));
    }
    m_state.channels.erase({link, chid});
}

bool DeviceEmulator::sendData(int link, int chid, const std::string& bytes, long serial) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto channel = m_state.channels.find({link, chid});
    auto it = m_senders.find(link);
    // The serial check stops late data for an old channel from reaching a new one that took over
    // the same id.
    if (channel == m_state.channels.end() || channel->second.serial != serial || channel->second.closedByClient ||
        it == m_senders.end()) {
        return false;
    }
    for (size_t pos = 0; pos < bytes.size(); pos += 65535) {
        it->second(frame(chid, bytes.substr(pos, 65535)));
    }
    return true;
}

void DeviceEmulator::closeChannel(int link, int chid, long serial) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto channel = m_state.channels.find({link, chid});
    // A stale serial or a channel the client already closed is ignored, so no second close frame
    // goes out.
    if (channel == m_state.channels.end() || channel->second.serial != serial || channel->second.closedByClient) {
        return;
    }
    auto it = m_senders.find(link);
    if (it != m_senders.end()) {
        it->second(frame(chid, std::string()));
    }
    m_state.channels.erase(channel);
    m_changed.notify_all();
}

// No header is added, so the caller can send split or malformed frames.
void DeviceEmulator::sendRaw(int link, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_senders.find(link);
    if (it != m_senders.end()) {
        it->second(bytes);
    }
}

int DeviceEmulator::linkOfChannel(int chid) {
    std::lock_guard<std::mutex> lock(m_lock);
    // The map is sorted by link, then channel id, so the lowest link wins when several use the id.
    // Channels closed by the client count too.
    for (auto& entry : m_state.channels) {
        if (entry.first.second == chid) {
            return entry.first.first;
        }
    }
    return -1;
}

DeviceEmulator::State DeviceEmulator::snapshot() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_state;
}

bool DeviceEmulator::waitUntil(const std::function<bool(const State&)>& done, std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(m_lock);
    // The predicate runs with the lock held: it must read the state it is given and not call the
    // emulator.
    return m_changed.wait_for(lock, bound, [&] { return done(m_state); });
}

} // namespace tunnaratest
