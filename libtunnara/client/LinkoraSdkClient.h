#pragma once

// The session back-end under the tunnel core: ordered, reliable byte pipes (sessions) to a
// remote device, written by the core and read through a registered data callback.

#include <string>

namespace tavosip {

// Thrown by value; the embedder catches it by type around the tunnel open, so its type
// identity leaves the shared library.
enum __attribute__((visibility("default"))) Exception_t : int {
    EXC_OUT_OF_MEMORY = 1,
    EXC_SESSION_OPEN_FAIL = 2,
    EXC_SESSION_WRITE_ERROR = 11,
    EXC_NO_MORE_DATA = 12,
    EXC_RESPONSE_TIMEOUT = 13,
    EXC_STRANGE_RESPONSE = 14,
    EXC_PEER_CONNECT_FAIL = 16,
    EXC_CHANNEL_OPEN_FAIL = 18,
    EXC_SESSION_FULL = 19,
    EXC_SESSION_EXCEED_MAX_CLIENT = 20,
};

// Channel-level results (never thrown).
constexpr int ERR_CHANNEL_NOT_FOUND = -8998;   // no channel with that id
constexpr int ERR_CHANNEL_CLOSED = -8984;      // read on a closed (or drained closing) channel
constexpr int ERR_CHANNEL_NOT_OPEN = -2999;    // write to / data for a channel no longer open
constexpr int ERR_INVALID_PARAMETER = -8990;   // null buffer or length of 0 or less
constexpr int ERR_DEVICE_NOT_FOUND = -8997;    // connection id of no device

using DataCB_t = void (*)(int sid, const char* data, int len, void* context);
using PeerCloseCB_t = void (*)(int sid, void* context);

class LinkoraSdkClient {
public:
    enum SipType_t : int {
        SIP_TYPE_PIVRA = 0,
    };

    virtual ~LinkoraSdkClient();

    virtual SipType_t type() const = 0;
    virtual void initSipSystem() = 0;
    virtual bool connectSipSystem() = 0;
    virtual bool isConnected() = 0;
    // Opens a new session; failures are thrown as Exception_t (2, 16 or 18).
    virtual int openSession(const std::string& uid) = 0;
    virtual int rdSession(int sid, char* buf, int len) = 0;
    // Bytes accepted (1..len), 0 when the session cannot take bytes now, negative when broken.
    virtual int wrSession(int sid, const char* data, int len) = 0;
    virtual void closeSession(int sid) = 0;
    // 1 peer-to-peer, 2 relayed, 0 unknown or closed.
    virtual int connectionType(int sid) = 0;
    virtual int getDataSessionCount() = 0;
    virtual bool isBusy(int connectionId) = 0;
    virtual bool isAlive(int connectionId) = 0;
    virtual void registDataCB(int sid, DataCB_t callback, void* context) = 0;
    virtual void registPeerClose(int sid, PeerCloseCB_t callback, void* context) = 0;

    // Writes one frame; returns the body bytes written or the first negative wrSession result.
    int writeChannel(int sid, int chid, const char* data, int len);
    // Writes all bytes; returns len or the first negative wrSession result.
    int _writeSessionAll(int sid, const char* data, int len);
};

// Back-ends that deliver incoming bytes by callback.
class LkSdkCB : public LinkoraSdkClient {};

} // namespace tavosip
