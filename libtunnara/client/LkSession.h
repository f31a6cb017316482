#pragma once

// Reference-counted handle to one open session of the back-end; the last handle closes it.

#include <atomic>
#include <string>

namespace tavosip {

class LinkoraSdkClient;

class LkSession {
public:
    struct _CommonObj {
        explicit _CommonObj(LinkoraSdkClient& client);
        ~_CommonObj();
        _CommonObj(const _CommonObj&) = delete;
        _CommonObj& operator=(const _CommonObj&) = delete;

        void open(const std::string& uid);
        void close();
        bool isP2p();
        void reset();
        void reset(const std::string& uid);

        LinkoraSdkClient& client;
        std::atomic<int> sid{-1};
        std::atomic<int> peerSid{-1};
        std::atomic<int> refCount{0};
    };

    explicit LkSession(LinkoraSdkClient& client);
    // Opens a session; an exception of the back-end propagates and no handle exists.
    LkSession(LinkoraSdkClient& client, const std::string& uid);
    LkSession(const LkSession& other);
    LkSession& operator=(const LkSession& other);
    virtual ~LkSession();

    void dec();
    void open(const std::string& uid);
    void close();
    bool isP2p() const;
    bool isRelay() const;
    explicit operator bool() const;
    bool operator<(const LkSession& other) const { return sid() < other.sid(); }

    int sid() const { return m_obj ? m_obj->sid.load() : -1; }
    int peerSid() const { return m_obj ? m_obj->peerSid.load() : -1; }
    void setPeerSid(int peer) {
        if (m_obj) {
            m_obj->peerSid = peer;
        }
    }

protected:
    _CommonObj* m_obj = nullptr;
    LinkoraSdkClient* m_client;
};

} // namespace tavosip
