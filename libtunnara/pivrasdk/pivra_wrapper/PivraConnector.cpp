#include "pivra_wrapper/PivraConnector.h"

#include <chrono>
#include <condition_variable>
#include <thread>

#include "ConnectionId.h"
#include "pivra_wrapper/PivraHandle.h"
#include "pivra_wrapper/PivraWrapperLog.h"

// Session ids above the tunnel core's keyed limit could carry no channel.
tavosip::IdManager gIdMgr(tavosip::kSessionIdPoolLimit);

using pivrasdk::PivraDataChannelState;

// ---- peer state ---------------------------------------------------------------------------

ClientPeerConnectionStateObserver::ClientPeerConnectionStateObserver(PivraStateCallback stateCallback, void* context,
                                                                     IncomingDataChannel* connector)
    : mContext(context), mStateCB(std::move(stateCallback)), mIncomingDataChannel(connector) {}

void ClientPeerConnectionStateObserver::OnConnected(const std::string& peerId) {
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    PIVRA_WLOG(WLOG_INF, "ClientPeerConnectionStateObserver::OnConnected(id:%s)", peerId.c_str());
    mState = CONNECTION_STATE_CONNECTED;
    if (mStateCB) {
        mStateCB(peerId, CONNECTION_STATE_CONNECTED, mContext);
    }
    mPeerId = peerId;
}

void ClientPeerConnectionStateObserver::OnDisconnected(const std::string& peerId) {
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    PIVRA_WLOG(WLOG_INF, "ClientPeerConnectionStateObserver::OnDisconnected(id:%s)", peerId.c_str());
    mState = CONNECTION_STATE_DISCONNECTED;
    if (mStateCB) {
        mStateCB(peerId, CONNECTION_STATE_DISCONNECTED, mContext);
    }
}

void ClientPeerConnectionStateObserver::OnDataChannel(const std::string& peerId,
                                                      std::shared_ptr<pivrasdk::PivraDataChannel> channel) {
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    PIVRA_WLOG(WLOG_INF, "OnDataChannel: peerid:%s, chid:%d name:%s", peerId.c_str(), channel ? channel->id() : -1,
               channel ? channel->label().c_str() : "");
    if (mIncomingDataChannel != nullptr) {
        mIncomingDataChannel->NewDataChannel(peerId, std::move(channel));
    }
}

int ClientPeerConnectionStateObserver::GetState() {
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mState;
}

void ClientPeerConnectionStateObserver::Detach() {
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mStateCB = nullptr;
    mIncomingDataChannel = nullptr;
}

// ---- channel events -----------------------------------------------------------------------

ClientDataChannelObserver::ClientDataChannelObserver(int sid, std::shared_ptr<pivrasdk::PivraDataChannel> channel,
                                                     IncomingDataChannel* connector,
                                                     PivraRecvMessageCallback recvCallback,
                                                     PivraChannelStateCallback stateCallback, void* context)
    : PivraDataChannelObserver(std::move(channel)),
      mSid(sid),
      mRecvMessageCB(std::move(recvCallback)),
      mContext(context),
      mDataChannelStateCB(std::move(stateCallback)) {
    mIncomingDataChannel.Set(connector);
}

std::shared_ptr<ClientDataChannelObserver> ClientDataChannelObserver::Create(
    int sid, std::shared_ptr<pivrasdk::PivraDataChannel> channel, IncomingDataChannel* connector,
    PivraRecvMessageCallback recvCallback, PivraChannelStateCallback stateCallback, void* context) {
    std::shared_ptr<ClientDataChannelObserver> observer(new ClientDataChannelObserver(
        sid, std::move(channel), connector, std::move(recvCallback), std::move(stateCallback), context));
    observer->Register();
    return observer;
}

ClientDataChannelObserver::~ClientDataChannelObserver() { Unregister(); }

void ClientDataChannelObserver::OnBufferedAmountChange(uint64_t amount) {
    if (amount > 10000000) {
        PIVRA_WLOG(WLOG_WRN, "SendBufferAmount:%ld. you should be send more slowly.", static_cast<long>(amount));
    }
}

void ClientDataChannelObserver::OnRecvMessage(const char* data, int len) {
    PivraRecvMessageCallback callback;
    void* context = nullptr;
    {
        std::lock_guard<std::mutex> lock(mCallbackMutex);
        callback = mRecvMessageCB;
        context = mContext;
    }
    if (callback) {
        callback(mSid, data, len, context);
    }
}

void ClientDataChannelObserver::OnStateChange(int id, const std::string& label, PivraDataChannelState state) {
    PIVRA_WLOG(WLOG_INF, "chid:%d chname:%s state:%d sid:%d (+)", id, label.c_str(), static_cast<int>(state), mSid);
    // Keeps the observer alive through the callbacks: a CLOSED report makes the connector
    // drop its reference in the middle of them. A report that comes while the last owner is
    // already gone finds no owner (shared_from_this would throw on the channel's thread);
    // the destructor's Unregister then waits for this call to return.
    const auto self = weak_from_this().lock();
    PIVRA_WLOG(WLOG_DBG, "mIncomingDataChannel->OnStateChange (+)");
    mIncomingDataChannel.Call([&](IncomingDataChannel* connector) { connector->OnStateChange(mSid, label, state); });
    PIVRA_WLOG(WLOG_DBG, "mIncomingDataChannel->OnStateChange (-)");
    PivraChannelStateCallback callback;
    void* context = nullptr;
    {
        std::lock_guard<std::mutex> lock(mCallbackMutex);
        callback = mDataChannelStateCB;
        context = mContext;
    }
    if (callback) {
        PIVRA_WLOG(WLOG_DBG, "mDataChannelStateCB (+)");
        callback(mSid, label, state, context);
        PIVRA_WLOG(WLOG_DBG, "mDataChannelStateCB (-)");
    }
    PIVRA_WLOG(WLOG_INF, "chid:%d chname:%s state:%d sid:%d (-)", id, label.c_str(), static_cast<int>(state), mSid);
}

void ClientDataChannelObserver::SetRecvMessageCB(PivraRecvMessageCallback callback, void* context) {
    std::lock_guard<std::mutex> lock(mCallbackMutex);
    mRecvMessageCB = std::move(callback);
    mContext = context;
}

void ClientDataChannelObserver::SetDataChannelStateCB(PivraChannelStateCallback callback, void* context) {
    std::lock_guard<std::mutex> lock(mCallbackMutex);
    mDataChannelStateCB = std::move(callback);
    mContext = context;
}

void ClientDataChannelObserver::Detach() {
    mIncomingDataChannel.Set(nullptr);
    std::lock_guard<std::mutex> lock(mCallbackMutex);
    mRecvMessageCB = nullptr;
    mDataChannelStateCB = nullptr;
}

void ClientPeerConnectionActionObserver::OnSuccess() {
    if (mResultCB) {
        mResultCB("peerconnection", ACTION_RESULT_SUCCESS);
    }
}

void ClientPeerConnectionActionObserver::OnFailure() {
    if (mResultCB) {
        mResultCB("peerconnection", ACTION_RESULT_FAILURE);
    }
}

// ---- the connector ------------------------------------------------------------------------

PIVRA_CONNECTOR_tag::PIVRA_CONNECTOR_tag(PIVRA_HANDLE_tag* handle, pivrasdk::SessionType type,
                                         const std::string& peerId, PivraStateCallback stateCallback,
                                         PivraNewChannelCallback newChannelCallback, void* context)
    : mHandle(handle), mContext(context), mPeerId(peerId), mNewDataChannelCB(std::move(newChannelCallback)) {
    mSession = pivrasdk::PivraSession::Create(*handle->mConfig, type);
    mStateObserver = std::make_shared<ClientPeerConnectionStateObserver>(std::move(stateCallback), context, this);
    mSession->SetPeerConnectionStateObserver(mStateObserver);
}

PIVRA_CONNECTOR_tag::~PIVRA_CONNECTOR_tag() {
    // Cut every path into this object first: the session and its threads may outlive it.
    if (mStateObserver) {
        mStateObserver->Detach();
    }
    mNewDataChannelCB = nullptr;
    DetachedChannels detached = detachChannels();
    detached.observers.clear();
    detached.channels.clear();
    mPeerId.clear();
    mPeerConnection.reset();
    mStateObserver.reset();
    mSession.reset();
}

bool PIVRA_CONNECTOR_tag::Connect() {
    struct Result {
        std::mutex mutex;
        std::condition_variable cv;
        bool reported = false;
        eACTION_RESULT result = ACTION_RESULT_FAILURE;
    };
    // Shared with the callback: a late second report finds it alive after Connect returned.
    auto result = std::make_shared<Result>();
    PivraResultCallback resultCallback = [result](const std::string& source, eACTION_RESULT outcome) {
        std::lock_guard<std::mutex> lock(result->mutex);
        PIVRA_WLOG(WLOG_INF, outcome == ACTION_RESULT_SUCCESS ? "[id:%s] actMock.on_success" : "[id:%s] actMock.on_failure",
                   source.c_str());
        if (!result->reported) {
            result->result = outcome;
            result->reported = true;
        }
        result->cv.notify_all();
    };
    if (mSession->Init(mHandle->mIotHub) != 0) {
        PIVRA_WLOG(WLOG_ERR, "mSession->Init(iothub) failed");
        return false;
    }
    auto action = std::make_shared<ClientPeerConnectionActionObserver>(resultCallback);
    PIVRA_WLOG(WLOG_DBG, "CreatePeerConnection(%s) (+)", mPeerId.c_str());
    mPeerConnection = mSession->CreatePeerConnection(mPeerId);
    PIVRA_WLOG(WLOG_DBG, "CreatePeerConnection(%s) (-)", mPeerId.c_str());
    if (!mPeerConnection) {
        PIVRA_WLOG(WLOG_ERR, "CreatePeerConnection(%s) failed", mPeerId.c_str());
        return false;
    }
    if (mPeerConnection->OpenPeerConnection(action) != 0) {
        PIVRA_WLOG(WLOG_ERR, "mPeerConnection->OpenPeerConnection failed");
        return false;
    }
    PIVRA_WLOG(WLOG_WRN, "CB_RESULT (+)");
    std::unique_lock<std::mutex> lock(result->mutex);
    result->cv.wait(lock, [&] { return result->reported; });
    PIVRA_WLOG(WLOG_WRN, "CB_RESULT (-)");
    return result->result == ACTION_RESULT_SUCCESS;
}

void PIVRA_CONNECTOR_tag::Disconnect() {
    if (mStateObserver->GetState() != CONNECTION_STATE_CONNECTED) {
        PIVRA_WLOG(WLOG_WRN, "Already Disconnected");
        return;
    }
    PIVRA_WLOG(WLOG_INF, "mSession->ClosePeerConnection(%s) (+)", mPeerId.c_str());
    mSession->ClosePeerConnection(mPeerId);
    PIVRA_WLOG(WLOG_INF, "mSession->ClosePeerConnection(%s) (-)", mPeerId.c_str());
}

bool PIVRA_CONNECTOR_tag::Start() {
    std::lock_guard<std::mutex> lock(mMutex);
    PIVRA_WLOG(WLOG_INF, "=====================");
    PIVRA_WLOG(WLOG_INF, "PIVRA_CONNECTOR Start");
    PIVRA_WLOG(WLOG_INF, "=====================");
    if (mSession->Init(mHandle->mIotHub) != 0) {
        PIVRA_WLOG(WLOG_ERR, "mSession->Init(-)  failed");
        return false;
    }
    return true;
}

void PIVRA_CONNECTOR_tag::Stop() {
    PIVRA_WLOG(WLOG_INF, "=====================");
    PIVRA_WLOG(WLOG_INF, "PIVRA_CONNECTOR Stop");
    PIVRA_WLOG(WLOG_INF, "=====================");
    const DetachedChannels detached = detachChannels();
}

PIVRA_CONNECTOR_tag::DetachedChannels PIVRA_CONNECTOR_tag::detachChannels() {
    DetachedChannels detached;
    std::set<int> released;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        detached.observers.swap(mDataChannelObservers);
        detached.channels.swap(mDataChannels);
        released.swap(mReleasedSids);
    }
    // Outside the lock: an event in progress may be waiting for it.
    for (auto& [sid, observer] : detached.observers) {
        observer->Detach();
        // Sids of channels dropped here go back to the pool, as a close would give them back.
        if (released.count(sid) == 0) {
            gIdMgr.ReleaseID(sid);
        }
    }
    return detached;
}

int PIVRA_CONNECTOR_tag::OpenChannel(const std::string& label, PivraRecvMessageCallback recvCallback,
                                     PivraChannelStateCallback stateCallback, void* context) {
    const int sid = gIdMgr.AllocateID();
    if (sid == -1) {
        PIVRA_WLOG(WLOG_FAT, "gIdMgr.AllocateID failed");
        return -1;
    }
    auto channel = mPeerConnection ? mPeerConnection->OpenDataChannel(label) : nullptr;
    if (!channel) {
        PIVRA_WLOG(WLOG_FAT, "Can't open data channel(chName:%s)", label.c_str());
        gIdMgr.ReleaseID(sid);
        return -1;
    }
    {
        // Recorded before any event of the channel can look for it.
        std::lock_guard<std::mutex> lock(mMutex);
        recordChannelLocked(sid, channel, std::move(recvCallback), std::move(stateCallback), context);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return sid;
}

void PIVRA_CONNECTOR_tag::recordChannelLocked(int sid, const std::shared_ptr<pivrasdk::PivraDataChannel>& channel,
                                              PivraRecvMessageCallback recvCallback,
                                              PivraChannelStateCallback stateCallback, void* context) {
    mDataChannelObservers[sid] = ClientDataChannelObserver::Create(
        sid, channel, this, std::move(recvCallback), std::move(stateCallback), context);
    mDataChannels[sid] = channel;
    mReleasedSids.erase(sid);
}

bool PIVRA_CONNECTOR_tag::NewDataChannel(const std::string& peerId,
                                         std::shared_ptr<pivrasdk::PivraDataChannel> channel) {
    if (!channel) {
        PIVRA_WLOG(WLOG_FAT, "dc is null");
        return false;
    }
    const int sid = gIdMgr.AllocateID();
    if (sid == -1) {
        PIVRA_WLOG(WLOG_FAT, "gIdMgr.AllocateID failed");
        return false;
    }
    PIVRA_WLOG(WLOG_INF, "New DataChannel[peer:%s chid:%d chame:%s] sid:%d", peerId.c_str(), channel->id(),
               channel->label().c_str(), sid);
    PivraNewChannelCallback callback;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        recordChannelLocked(sid, channel, nullptr, nullptr, mContext);
        callback = mNewDataChannelCB;
    }
    if (callback) {
        callback(peerId, sid, mContext);
    }
    return true;
}

void PIVRA_CONNECTOR_tag::OnStateChange(int sid, const std::string& label, PivraDataChannelState state) {
    if (state != PivraDataChannelState::CLOSED) {
        return;
    }
    std::shared_ptr<ClientDataChannelObserver> observer;
    std::shared_ptr<pivrasdk::PivraDataChannel> channel;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        PIVRA_WLOG(WLOG_INF, "Close DataChannel[sid:%d chname:%s] (+)", sid, label.c_str());
        const auto it = mDataChannels.find(sid);
        // A sid handed out again after a close names another, unclosed channel now: that one stays.
        if (it != mDataChannels.end() && it->second->GetState() == PivraDataChannelState::CLOSED) {
            channel = std::move(it->second);
            mDataChannels.erase(it);
            const auto ob = mDataChannelObservers.find(sid);
            if (ob != mDataChannelObservers.end()) {
                observer = std::move(ob->second);
                mDataChannelObservers.erase(ob);
            }
            if (mReleasedSids.erase(sid) == 0) {
                gIdMgr.ReleaseID(sid);
            }
        }
        PIVRA_WLOG(WLOG_INF, "Close DataChannel[sid:%d chname:%s] (-)", sid, label.c_str());
    }
}

void PIVRA_CONNECTOR_tag::CloseChannel(int sid) {
    std::shared_ptr<pivrasdk::PivraDataChannel> channel;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const auto it = mDataChannels.find(sid);
        if (it != mDataChannels.end()) {
            channel = it->second;
            mReleasedSids.insert(sid);
        }
        gIdMgr.ReleaseID(sid);
    }
    if (channel) {
        PIVRA_WLOG(WLOG_ERR, "mDataChannels[%d]->Close (+)", sid);
        channel->Close();
        PIVRA_WLOG(WLOG_ERR, "mDataChannels[%d]->Close (-)", sid);
    } else {
        PIVRA_WLOG(WLOG_WRN, "sid(%d) is invalid", sid);
    }
}

namespace {

template <class Map>
typename Map::mapped_type FindUnder(std::mutex& mutex, const Map& map, int sid) {
    std::lock_guard<std::mutex> lock(mutex);
    const auto it = map.find(sid);
    return it == map.end() ? nullptr : it->second;
}

} // namespace

std::shared_ptr<pivrasdk::PivraDataChannel> PIVRA_CONNECTOR_tag::FindChannel(int sid, const char* function) {
    auto channel = FindUnder(mMutex, mDataChannels, sid);
    if (!channel) {
        PIVRA_WLOG_AS(function, WLOG_ERR, "mDataChannels[sid:%d] is nullptr", sid);
    }
    return channel;
}

std::shared_ptr<ClientDataChannelObserver> PIVRA_CONNECTOR_tag::FindObserver(int sid, const char* function) {
    auto observer = FindUnder(mMutex, mDataChannelObservers, sid);
    if (!observer) {
        PIVRA_WLOG_AS(function, WLOG_WRN, "sid(%d) is invalid", sid);
    }
    return observer;
}

int PIVRA_CONNECTOR_tag::WriteChannel(int sid, const char* data, int len) {
    const auto channel = FindChannel(sid, __func__);
    if (!channel) {
        return -1;
    }
    return channel->Send(data, len) ? len : 0;
}

int PIVRA_CONNECTOR_tag::WriteChannel(int sid, const std::string& text) {
    const auto channel = FindChannel(sid, __func__);
    if (!channel) {
        return -1;
    }
    return channel->Send(text) ? static_cast<int>(text.size()) : 0;
}

int PIVRA_CONNECTOR_tag::GetChannelState(int sid) {
    const auto channel = FindChannel(sid, __func__);
    if (!channel) {
        return static_cast<int>(PivraDataChannelState::CLOSED);
    }
    return static_cast<int>(channel->GetState());
}

bool PIVRA_CONNECTOR_tag::IsBusy(int sid) {
    const auto channel = FindChannel(sid, __func__);
    if (!channel) {
        return true;
    }
    return channel->IsBusy();
}

bool PIVRA_CONNECTOR_tag::SetRecvMessageCB(int sid, PivraRecvMessageCallback callback, void* context) {
    const auto observer = FindObserver(sid, __func__);
    if (!observer) {
        return false;
    }
    observer->SetRecvMessageCB(std::move(callback), context);
    return true;
}

bool PIVRA_CONNECTOR_tag::SetDataChannelStateCB(int sid, PivraChannelStateCallback callback, void* context) {
    const auto observer = FindObserver(sid, __func__);
    if (!observer) {
        return false;
    }
    observer->SetDataChannelStateCB(std::move(callback), context);
    return true;
}

int PIVRA_CONNECTOR_tag::GetConnectionType() {
    if (!mPeerConnection) {
        PIVRA_WLOG(WLOG_ERR, "mPeerConnection is null");
        return -1;
    }
    switch (mPeerConnection->GetLastConnectionType()) {
    case 1: return 0;
    case 2: return 1;
    default: return -1;
    }
}
