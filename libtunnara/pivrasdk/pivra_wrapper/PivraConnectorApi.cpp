// The connector functions of the PIVRA API: every exception stops at this boundary.

#include <exception>

#include "pivra_wrapper/PivraConnector.h"
#include "pivra_wrapper/PivraHandle.h"
#include "pivra_wrapper/PivraWrapperLog.h"
#include "src/PivraThreads.h"

namespace {

PIVRA_CONNECTOR_tag* AsConnector(void* connector) { return static_cast<PIVRA_CONNECTOR_tag*>(connector); }

} // namespace

#define PIVRA_CONNECTOR_CATCH_ALL_AS(function)                                      \
    catch (const std::exception& e) {                                               \
        PIVRA_WLOG_AS(function, WLOG_FAT, "Exception occurred what: %s", e.what()); \
    }                                                                               \
    catch (...) {                                                                   \
        PIVRA_WLOG_AS(function, WLOG_FAT, "Unknown exception occurred.");           \
    }
#define PIVRA_CONNECTOR_CATCH_ALL PIVRA_CONNECTOR_CATCH_ALL_AS(__func__)

namespace {

// Makes a connector and runs `begin` on it (Connect or Start); the connector when that
// succeeds, else null. `function` names the API function in the log lines.
void* BeginConnector(const char* function, void* handle, pivrasdk::SessionType type, const std::string& peerId,
                     PivraStateCallback stateCallback, PivraNewChannelCallback newChannelCallback, void* context,
                     bool (PIVRA_CONNECTOR_tag::*begin)(), const char* beginFailed) {
    auto* h = static_cast<PIVRA_HANDLE_tag*>(handle);
    if (h == nullptr || !h->mConfig || !h->mIotHub) {
        return nullptr;
    }
    PIVRA_CONNECTOR_tag* connector = nullptr;
    try {
        connector = new PIVRA_CONNECTOR_tag(h, type, peerId, std::move(stateCallback), std::move(newChannelCallback),
                                            context);
        if (!(connector->*begin)()) {
            PIVRA_WLOG_AS(function, WLOG_ERR, "%s", beginFailed);
            delete connector;
            return nullptr;
        }
        PIVRA_WLOG_AS(function, WLOG_INF, "connector:%p (-)", static_cast<void*>(connector));
        return connector;
    }
    PIVRA_CONNECTOR_CATCH_ALL_AS(function)
    delete connector;
    return nullptr;
}

// `call` on the connector; `fallback` for a null connector or when `call` throws.
template <class Result, class Call>
Result WithConnector(const char* function, void* connector, Result fallback, Call&& call) {
    auto* c = AsConnector(connector);
    if (c == nullptr) {
        return fallback;
    }
    try {
        return call(c);
    }
    PIVRA_CONNECTOR_CATCH_ALL_AS(function)
    return fallback;
}

} // namespace

void* PIVRA_ConnectDevice(void* handle, std::string peerId, PivraStateCallback stateCallback, void* context) {
    PIVRA_WLOG(WLOG_INF, "pivra:%p deviceID:%s (+)", handle, peerId.c_str());
    return BeginConnector(__func__, handle, pivrasdk::SessionType::CLIENT, peerId, std::move(stateCallback), nullptr,
                          context, &PIVRA_CONNECTOR_tag::Connect, "peerConnection->Connect failed");
}

bool PIVRA_DisconnectDevice(void* connector) {
    PIVRA_WLOG(WLOG_INF, "hConnector:%p (+)", connector);
    const char* function = __func__;
    return WithConnector(function, connector, false, [function, connector](PIVRA_CONNECTOR_tag* c) {
        // The connector is given to the thread, which closes the link and then frees it.
        pivrasdk::PivraThreads::Instance().Start([c] {
            try {
                c->Disconnect();
            }
            PIVRA_CONNECTOR_CATCH_ALL
            delete c;
        });
        PIVRA_WLOG_AS(function, WLOG_INF, "hConnector:%p (-)", connector);
        return true;
    });
}

void* PIVRA_StartDevice(void* handle, std::string deviceId, PivraStateCallback stateCallback,
                        PivraNewChannelCallback newChannelCallback, void* context) {
    return BeginConnector(__func__, handle, pivrasdk::SessionType::DEVICE, deviceId, std::move(stateCallback),
                          std::move(newChannelCallback), context, &PIVRA_CONNECTOR_tag::Start,
                          "peerConnection->Start failed");
}

bool PIVRA_StopDevice(void* connector) {
    PIVRA_WLOG(WLOG_INF, "connector:%p (+)", connector);
    const char* function = __func__;
    return WithConnector(function, connector, false, [function](PIVRA_CONNECTOR_tag* c) {
        c->Stop();
        delete c;
        PIVRA_WLOG_AS(function, WLOG_INF, "(-)");
        return true;
    });
}

int PIVRA_GetConnectionType(void* connector) {
    return WithConnector(__func__, connector, -1, [](PIVRA_CONNECTOR_tag* c) { return c->GetConnectionType(); });
}

int PIVRA_OpenChannel(void* connector, std::string label, PivraRecvMessageCallback recvCallback,
                      PivraChannelStateCallback stateCallback, void* context) {
    PIVRA_WLOG(WLOG_INF, "connector:%p chName:%s (+)", connector, label.c_str());
    const char* function = __func__;
    return WithConnector(function, connector, -1, [&](PIVRA_CONNECTOR_tag* c) {
        const int sid = c->OpenChannel(label, std::move(recvCallback), std::move(stateCallback), context);
        PIVRA_WLOG_AS(function, WLOG_INF, "sid:%d (-)", sid);
        return sid;
    });
}

bool PIVRA_CloseChannel(void* connector, int sid) {
    PIVRA_WLOG(WLOG_INF, "connector:%p sid:%d (+)", connector, sid);
    const char* function = __func__;
    return WithConnector(function, connector, false, [function, sid](PIVRA_CONNECTOR_tag* c) {
        if (!gIdMgr.IsValid(sid)) {
            PIVRA_WLOG_AS(function, WLOG_ERR, "Not found sid(%d)", sid);
            return false;
        }
        PIVRA_WLOG_AS(function, WLOG_DBG, "CloseChannel(sid:%d) (+)", sid);
        c->CloseChannel(sid);
        PIVRA_WLOG_AS(function, WLOG_DBG, "CloseChannel(sid:%d) (-)", sid);
        PIVRA_WLOG_AS(function, WLOG_INF, "[sid:%d] (-)", sid);
        return true;
    });
}

bool PIVRA_SetRecvMessageCB(void* connector, int sid, PivraRecvMessageCallback callback, void* context) {
    return WithConnector(__func__, connector, false, [&](PIVRA_CONNECTOR_tag* c) {
        return c->SetRecvMessageCB(sid, std::move(callback), context);
    });
}

bool PIVRA_SetDataChannelStateCB(void* connector, int sid, PivraChannelStateCallback callback, void* context) {
    return WithConnector(__func__, connector, false, [&](PIVRA_CONNECTOR_tag* c) {
        return c->SetDataChannelStateCB(sid, std::move(callback), context);
    });
}

int PIVRA_WriteChannel(void* connector, int sid, const char* data, int len) {
    return WithConnector(__func__, connector, -1,
                         [&](PIVRA_CONNECTOR_tag* c) { return c->WriteChannel(sid, data, len); });
}

int PIVRA_WriteChannel(void* connector, int sid, const std::string& text) {
    return WithConnector(__func__, connector, -1, [&](PIVRA_CONNECTOR_tag* c) { return c->WriteChannel(sid, text); });
}

int PIVRA_GetChannelState(void* connector, int sid) {
    return WithConnector(__func__, connector, static_cast<int>(pivrasdk::PivraDataChannelState::CLOSED),
                         [&](PIVRA_CONNECTOR_tag* c) { return c->GetChannelState(sid); });
}

bool PIVRA_IsBusy(void* connector, int sid) {
    return WithConnector(__func__, connector, true, [&](PIVRA_CONNECTOR_tag* c) { return c->IsBusy(sid); });
}
