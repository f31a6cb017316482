#pragma once

// The device connector of the PIVRA functions: one peer session over the handle's IoT hub,
// with numbered byte channels (sids) over its peer connection.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "IdManager.h"
#include "pivra_wrapper/PivraWrapper.h"
#include "src/PivraActionObserver.h"
#include "src/PivraDataChannel.h"
#include "src/PivraPeerConnection.h"
#include "src/PivraPeerConnectionStateObserver.h"
#include "src/PivraSession.h"
#include "webrtc/ObserverSlot.h"

struct PIVRA_HANDLE_tag;

using PivraNewChannelCallback = std::function<void(const std::string& peerId, int sid, void* context)>;
using PivraRecvMessageCallback = std::function<void(int sid, const char* data, int len, void* context)>;
using PivraChannelStateCallback =
    std::function<void(int sid, const std::string& label, pivrasdk::PivraDataChannelState state, void* context)>;
using PivraResultCallback = std::function<void(const std::string& source, eACTION_RESULT result)>;

// Sids of every connector of the process.
extern tavosip::IdManager gIdMgr;

// How observers reach their connector.
class IncomingDataChannel {
public:
    virtual bool NewDataChannel(const std::string& peerId, std::shared_ptr<pivrasdk::PivraDataChannel> channel) = 0;
    virtual void OnStateChange(int sid, const std::string& label, pivrasdk::PivraDataChannelState state) = 0;

protected:
    ~IncomingDataChannel() = default;
};

class ClientPeerConnectionStateObserver : public pivrasdk::PivraPeerConnectionStateObserver {
public:
    ClientPeerConnectionStateObserver(PivraStateCallback stateCallback, void* context, IncomingDataChannel* connector);
    ~ClientPeerConnectionStateObserver() override = default;

    void OnConnected(const std::string& peerId) override;
    void OnDisconnected(const std::string& peerId) override;
    void OnDataChannel(const std::string& peerId, std::shared_ptr<pivrasdk::PivraDataChannel> channel) override;

    int GetState();
    // The connector goes: nothing reaches it or its caller's callback afterwards.
    void Detach();

private:
    void* mContext;
    PivraStateCallback mStateCB;
    int mState = CONNECTION_STATE_DISCONNECTED;
    IncomingDataChannel* mIncomingDataChannel;
    // Recursive: a callback may stop the connector, which detaches this observer.
    std::recursive_mutex mMutex;
    std::string mPeerId;
};

class ClientDataChannelObserver : public pivrasdk::PivraDataChannelObserver,
                                  public std::enable_shared_from_this<ClientDataChannelObserver> {
public:
    // Registers the observer with its channel only once a shared_ptr owns it: the channel
    // reports its current state right after the registration, on its own thread, and a
    // report that closes the channel drops the connector's reference inside the callback.
    static std::shared_ptr<ClientDataChannelObserver> Create(int sid, std::shared_ptr<pivrasdk::PivraDataChannel> channel,
                                                             IncomingDataChannel* connector,
                                                             PivraRecvMessageCallback recvCallback,
                                                             PivraChannelStateCallback stateCallback, void* context);
    ~ClientDataChannelObserver() override;

    void OnBufferedAmountChange(uint64_t amount) override;
    using pivrasdk::PivraDataChannelObserver::OnStateChange;
    void OnStateChange(int id, const std::string& label, pivrasdk::PivraDataChannelState state) override;
    void OnRecvMessage(const char* data, int len) override;

    void SetRecvMessageCB(PivraRecvMessageCallback callback, void* context);
    void SetDataChannelStateCB(PivraChannelStateCallback callback, void* context);
    // Cuts the observer from its connector and its caller; waits for a call into the connector.
    void Detach();
    std::shared_ptr<pivrasdk::PivraDataChannel> channel() const { return channel_; }

private:
    ClientDataChannelObserver(int sid, std::shared_ptr<pivrasdk::PivraDataChannel> channel,
                              IncomingDataChannel* connector, PivraRecvMessageCallback recvCallback,
                              PivraChannelStateCallback stateCallback, void* context);

    int mSid;
    std::mutex mCallbackMutex;
    PivraRecvMessageCallback mRecvMessageCB;
    void* mContext;
    PivraChannelStateCallback mDataChannelStateCB;
    pivrartc::ObserverSlot<IncomingDataChannel> mIncomingDataChannel;
};

class ClientPeerConnectionActionObserver : public pivrasdk::PivraActionObserver {
public:
    explicit ClientPeerConnectionActionObserver(PivraResultCallback callback) : mResultCB(std::move(callback)) {}
    void OnSuccess() override;
    void OnFailure() override;

private:
    PivraResultCallback mResultCB;
};

struct PIVRA_CONNECTOR_tag final : public IncomingDataChannel {
    PIVRA_CONNECTOR_tag(PIVRA_HANDLE_tag* handle, pivrasdk::SessionType type, const std::string& peerId,
                        PivraStateCallback stateCallback, PivraNewChannelCallback newChannelCallback, void* context);
    ~PIVRA_CONNECTOR_tag();
    PIVRA_CONNECTOR_tag(const PIVRA_CONNECTOR_tag&) = delete;
    PIVRA_CONNECTOR_tag& operator=(const PIVRA_CONNECTOR_tag&) = delete;

    bool Connect();
    void Disconnect();
    bool Start();
    void Stop();

    int OpenChannel(const std::string& label, PivraRecvMessageCallback recvCallback,
                    PivraChannelStateCallback stateCallback, void* context);
    void CloseChannel(int sid);
    int WriteChannel(int sid, const char* data, int len);
    int WriteChannel(int sid, const std::string& text);
    int GetChannelState(int sid);
    bool IsBusy(int sid);
    bool SetRecvMessageCB(int sid, PivraRecvMessageCallback callback, void* context);
    bool SetDataChannelStateCB(int sid, PivraChannelStateCallback callback, void* context);
    int GetConnectionType();

    bool NewDataChannel(const std::string& peerId, std::shared_ptr<pivrasdk::PivraDataChannel> channel) override;
    void OnStateChange(int sid, const std::string& label, pivrasdk::PivraDataChannelState state) override;

    std::shared_ptr<pivrasdk::PivraSession> mSession;
    std::shared_ptr<ClientPeerConnectionStateObserver> mStateObserver;
    std::shared_ptr<pivrasdk::PivraPeerConnection> mPeerConnection;
    PIVRA_HANDLE_tag* mHandle;
    void* mContext;
    std::string mPeerId;
    std::map<int, std::shared_ptr<pivrasdk::PivraDataChannel>> mDataChannels;
    std::map<int, std::shared_ptr<ClientDataChannelObserver>> mDataChannelObservers;
    PivraNewChannelCallback mNewDataChannelCB;
    std::mutex mMutex;

private:
    // What detachChannels took out of the connector; the caller decides when it is released.
    struct DetachedChannels {
        std::map<int, std::shared_ptr<ClientDataChannelObserver>> observers;
        std::map<int, std::shared_ptr<pivrasdk::PivraDataChannel>> channels;
    };

    // Takes every channel out, detaches its observer and gives unreleased sids back.
    DetachedChannels detachChannels();
    // Under mMutex: the channel and a new observer of it, under `sid`.
    void recordChannelLocked(int sid, const std::shared_ptr<pivrasdk::PivraDataChannel>& channel,
                             PivraRecvMessageCallback recvCallback, PivraChannelStateCallback stateCallback,
                             void* context);
    // The channel or observer of `sid`; a missing one is logged as `function`'s.
    std::shared_ptr<pivrasdk::PivraDataChannel> FindChannel(int sid, const char* function);
    std::shared_ptr<ClientDataChannelObserver> FindObserver(int sid, const char* function);
    // Sids that PIVRA_CloseChannel already gave back while their channel closes.
    std::set<int> mReleasedSids;
};

PIVRA_API void* PIVRA_ConnectDevice(void* handle, std::string peerId, PivraStateCallback stateCallback, void* context);
PIVRA_API bool PIVRA_DisconnectDevice(void* connector);
PIVRA_API void* PIVRA_StartDevice(void* handle, std::string deviceId, PivraStateCallback stateCallback,
                                  PivraNewChannelCallback newChannelCallback, void* context);
PIVRA_API bool PIVRA_StopDevice(void* connector);
PIVRA_API int PIVRA_GetConnectionType(void* connector);
PIVRA_API int PIVRA_OpenChannel(void* connector, std::string label, PivraRecvMessageCallback recvCallback,
                                PivraChannelStateCallback stateCallback, void* context);
PIVRA_API bool PIVRA_CloseChannel(void* connector, int sid);
PIVRA_API bool PIVRA_SetRecvMessageCB(void* connector, int sid, PivraRecvMessageCallback callback, void* context);
PIVRA_API bool PIVRA_SetDataChannelStateCB(void* connector, int sid, PivraChannelStateCallback callback,
                                           void* context);
PIVRA_API int PIVRA_WriteChannel(void* connector, int sid, const char* data, int len);
PIVRA_API int PIVRA_WriteChannel(void* connector, int sid, const std::string& text);
PIVRA_API int PIVRA_GetChannelState(void* connector, int sid);
PIVRA_API bool PIVRA_IsBusy(void* connector, int sid);
