// The connector functions of the PIVRA API: every exception stops at this boundary.

#include <exception>

#include "pivra_wrapper/PivraConnector.h"
#include "pivra_wrapper/PivraHandle.h"
#include "pivra_wrapper/PivraWrapperLog.h"
#include "src/PivraThreads.h"

namespace {

PIVRA_CONNECTOR_tag* AsConnector(void* connector) { return static_cast<PIVRA_CONNECTOR_tag*>(connector); }

} // namespace

#define PIVRA_CONNECTOR_CATCH_ALL                                                \
    catch (const std::exception& e) {                                            \
        PIVRA_WLOG(WLOG_FAT, "Exception occurred what: %s", e.what());           \
    }                                                                            \
    catch (...) {                                                                \
        PIVRA_WLOG(WLOG_FAT, "Unknown exception occurred.");                     \
    }

void* PIVRA_ConnectDevice(void* handle, std::string peerId, PivraStateCallback stateCallback, void* context) {
    PIVRA_WLOG(WLOG_INF, "pivra:%p deviceID:%s (+)", handle, peerId.c_str());
    auto* h = static_cast<PIVRA_HANDLE_tag*>(handle);
    if (h == nullptr || !h->mConfig || !h->mIotHub) {
        return nullptr;
    }
    PIVRA_CONNECTOR_tag* connector = nullptr;
    try {
        connector = new PIVRA_CONNECTOR_tag(h, pivrasdk::SessionType::CLIENT, peerId, std::move(stateCallback),
                                            nullptr, context);
        if (!connector->Connect()) {
            PIVRA_WLOG(WLOG_ERR, "peerConnection->Connect failed");
            delete connector;
            return nullptr;
        }
        PIVRA_WLOG(WLOG_INF, "connector:%p (-)", static_cast<void*>(connector));
        return connector;
    }
    PIVRA_CONNECTOR_CATCH_ALL
    delete connector;
    return nullptr;
}

bool PIVRA_DisconnectDevice(void* connector) {
    PIVRA_WLOG(WLOG_INF, "hConnector:%p (+)", connector);
    auto* c = AsConnector(connector);
    if (c == nullptr) {
        return false;
    }
    try {
        // The connector is given to the thread, which closes the link and then frees it.
        pivrasdk::PivraThreads::Instance().Start([c] {
            try {
                c->Disconnect();
            }
            PIVRA_CONNECTOR_CATCH_ALL
            delete c;
        });
        PIVRA_WLOG(WLOG_INF, "hConnector:%p (-)", connector);
        return true;
    }
    PIVRA_CONNECTOR_CATCH_ALL
    return false;
}

void* PIVRA_StartDevice(void* handle, std::string deviceId, PivraStateCallback stateCallback,
                        PivraNewChannelCallback newChannelCallback, void* context) {
    auto* h = static_cast<PIVRA_HANDLE_tag*>(handle);
    if (h == nullptr || !h->mConfig || !h->mIotHub) {
        return nullptr;
    }
    PIVRA_CONNECTOR_tag* connector = nullptr;
    try {
        connector = new PIVRA_CONNECTOR_tag(h, pivrasdk::SessionType::DEVICE, deviceId, std::move(stateCallback),
                                            std::move(newChannelCallback), context);
        if (!connector->Start()) {
            PIVRA_WLOG(WLOG_ERR, "peerConnection->Start failed");
            delete connector;
            return nullptr;
        }
        PIVRA_WLOG(WLOG_INF, "connector:%p (-)", static_cast<void*>(connector));
        return connector;
    }
    PIVRA_CONNECTOR_CATCH_ALL
    delete connector;
    return nullptr;
}

bool PIVRA_StopDevice(void* connector) {
    PIVRA_WLOG(WLOG_INF, "connector:%p (+)", connector);
    auto* c = AsConnector(connector);
    if (c == nullptr) {
        return false;
    }
    try {
        c->Stop();
        delete c;
        PIVRA_WLOG(WLOG_INF, "(-)");
        return true;
    }
    PIVRA_CONNECTOR_CATCH_ALL
    return false;
}

int PIVRA_GetConnectionType(void* connector) {
    auto* c = AsConnector(connector);
    if (c == nullptr) {
        return -1;
    }
    try {
        return c->GetConnectionType();
    }
    PIVRA_CONNECTOR_CATCH_ALL
    return -1;
}

int PIVRA_OpenChannel(void* connector, std::string label, PivraRecvMessageCallback recvCallback,
                      PivraChannelStateCallback stateCallback, void* context) {
    PIVRA_WLOG(WLOG_INF, "connector:%p chName:%s (+)", connector, label.c_str());
    auto* c = AsConnector(connector);
    if (c == nullptr) {
        return -1;
    }
    try {
        const int sid = c->OpenChannel(label, std::move(recvCallback), std::move(stateCallback), context);
        PIVRA_WLOG(WLOG_INF, "sid:%d (-)", sid);
        return sid;
    }
    PIVRA_CONNECTOR_CATCH_ALL
    return -1;
}

bool PIVRA_CloseChannel(void* connector, int sid) {
    PIVRA_WLOG(WLOG_INF, "connector:%p sid:%d (+)", connector, sid);
    auto* c = AsConnector(connector);
    if (c == nullptr) {
        return false;
    }
    try {
        if (!gIdMgr.IsValid(sid)) {
            PIVRA_WLOG(WLOG_ERR, "Not found sid(%d)", sid);
            return false;
        }
        PIVRA_WLOG(WLOG_DBG, "CloseChannel(sid:%d) (+)", sid);
        c->CloseChannel(sid);
        PIVRA_WLOG(WLOG_DBG, "CloseChannel(sid:%d) (-)", sid);
        PIVRA_WLOG(WLOG_INF, "[sid:%d] (-)", sid);
        return true;
    }
    PIVRA_CONNECTOR_CATCH_ALL
    return false;
}

bool PIVRA_SetRecvMessageCB(void* connector, int sid, PivraRecvMessageCallback callback, void* context) {
    auto* c = AsConnector(connector);
    if (c == nullptr) {
        return false;
    }
    try {
        return c->SetRecvMessageCB(sid, std::move(callback), context);
    }
    PIVRA_CONNECTOR_CATCH_ALL
    return false;
}

bool PIVRA_SetDataChannelStateCB(void* connector, int sid, PivraChannelStateCallback callback, void* context) {
    auto* c = AsConnector(connector);
    if (c == nullptr) {
        return false;
    }
    try {
        return c->SetDataChannelStateCB(sid, std::move(callback), context);
    }
    PIVRA_CONNECTOR_CATCH_ALL
    return false;
}

int PIVRA_WriteChannel(void* connector, int sid, const char* data, int len) {
    auto* c = AsConnector(connector);
    if (c == nullptr) {
        return -1;
    }
    try {
        return c->WriteChannel(sid, data, len);
    }
    PIVRA_CONNECTOR_CATCH_ALL
    return -1;
}

int PIVRA_WriteChannel(void* connector, int sid, const std::string& text) {
    auto* c = AsConnector(connector);
    if (c == nullptr) {
        return -1;
    }
    try {
        return c->WriteChannel(sid, text);
    }
    PIVRA_CONNECTOR_CATCH_ALL
    return -1;
}

int PIVRA_GetChannelState(void* connector, int sid) {
    auto* c = AsConnector(connector);
    if (c == nullptr) {
        return static_cast<int>(pivrasdk::PivraDataChannelState::CLOSED);
    }
    return c->GetChannelState(sid);
}

bool PIVRA_IsBusy(void* connector, int sid) {
    auto* c = AsConnector(connector);
    if (c == nullptr) {
        return true;
    }
    try {
        return c->IsBusy(sid);
    }
    PIVRA_CONNECTOR_CATCH_ALL
    return true;
}
