#pragma once

// A connection id names one tunnelled channel: the session id of its data session in bits
// 16 and up, the channel id in bits 0 to 7. Ids are ints and negative values are errors,
// so only session ids up to kMaxKeyedSessionId can carry channels; a pool that hands out
// session ids should hold at most kSessionIdPoolLimit of them.

#include <cstdint>

namespace tavosip {

constexpr int kMaxKeyedSessionId = 0x7FFF;
constexpr int kSessionIdPoolLimit = kMaxKeyedSessionId + 1;

inline bool isKeyableSession(int sid) {
    return sid >= 0 && sid <= kMaxKeyedSessionId;
}

inline int makeConnectionId(int sid, int chid) {
    return static_cast<int>((static_cast<uint32_t>(sid) << 16) | (static_cast<uint32_t>(chid) & 0xFFu));
}

inline int sessionOfConnection(int id) {
    return static_cast<int>(static_cast<uint32_t>(id) >> 16);
}

inline int channelOfConnection(int id) {
    return static_cast<int>(static_cast<uint32_t>(id) & 0xFFu);
}

} // namespace tavosip
