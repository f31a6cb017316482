#include "pivra_wrapper/PivraWrapper.h"

#include <exception>
#include <memory>

#include "pivra_wrapper/PivraHandle.h"
#include "pivra_wrapper/PivraWrapperLog.h"
#include "webrtc/PivraLogger.h"

namespace {

PIVRA_HANDLE_tag* AsHandle(void* handle) { return static_cast<PIVRA_HANDLE_tag*>(handle); }

} // namespace

#define PIVRA_CATCH_ALL                                                          \
    catch (const std::exception& e) {                                            \
        PIVRA_WLOG(WLOG_FAT, "Exception occurred what: %s", e.what());           \
    }                                                                            \
    catch (...) {                                                                \
        PIVRA_WLOG(WLOG_FAT, "Unknown exception occurred.");                     \
    }

void* PIVRA_Initialize(std::map<std::string, std::string>& config, std::vector<std::string> denyIpAddresses,
                       std::vector<std::string> denyCandidates) {
    PIVRA_WLOG(WLOG_INF, "(+)");
    try {
        const int mask = pivrawrapper::LevelMask();
        pivrasdk::LogLevel level = pivrasdk::LogLevel::Off;
        const char* text = "off";
        if ((mask & pivrawrapper::WLOG_SDK) != 0) {
            if (mask == 0xFFFF) {
                level = pivrasdk::LogLevel::Trace;
                text = "trace";
            } else {
                level = pivrasdk::LogLevel::Debug;
                text = "debug";
            }
        }
        pivrasdk::InitializeLogSetting(level);
        PIVRA_WLOG(WLOG_DBG, "PIVRA LOG LEVEL: %s", text);

        auto handle = std::make_unique<PIVRA_HANDLE_tag>(config, std::move(denyIpAddresses), std::move(denyCandidates));
        if (!handle->Init(nullptr, nullptr)) {
            PIVRA_WLOG(WLOG_ERR, "handle->Init failed");
            return nullptr;
        }
        PIVRA_WLOG(WLOG_INF, "(-)");
        return handle.release();
    }
    PIVRA_CATCH_ALL
    return nullptr;
}

bool PIVRA_Finalize(void* handle) {
    PIVRA_WLOG(WLOG_INF, "pivra:%p (+)", handle);
    PIVRA_HANDLE_tag* h = AsHandle(handle);
    if (h == nullptr) {
        return false;
    }
    try {
        if (h->mIotHub) {
            h->mIotHub->Disconnect();
        }
    }
    PIVRA_CATCH_ALL
    if (h->mStateObserver) {
        h->mStateObserver->ClearCallbacks();
    }
    h->mStateObserver.reset();
    h->mIotHub.reset();
    h->mConfig.reset();
    delete h;
    PIVRA_WLOG(WLOG_INF, "(-)");
    return true;
}

bool PIVRA_ConnectIotHub(void* handle, PivraStateCallback stateCallback, void* context) {
    PIVRA_WLOG(WLOG_INF, "pivra:%p (+)", handle);
    PIVRA_HANDLE_tag* h = AsHandle(handle);
    if (h == nullptr) {
        return false;
    }
    try {
        return h->ConnectIotHub(std::move(stateCallback), context);
    }
    PIVRA_CATCH_ALL
    return false;
}

bool PIVRA_DisconnectIotHub(void* handle) {
    PIVRA_WLOG(WLOG_INF, "pivra:%p (+)", handle);
    PIVRA_HANDLE_tag* h = AsHandle(handle);
    if (h == nullptr) {
        return false;
    }
    try {
        const bool ok = h->DisconnectIotHub();
        PIVRA_WLOG(WLOG_INF, "(-)");
        return ok;
    }
    PIVRA_CATCH_ALL
    return false;
}

bool PIVRA_IsIotHubConnected(void* handle) {
    PIVRA_HANDLE_tag* h = AsHandle(handle);
    return h != nullptr && h->mStateObserver && h->mStateObserver->IsConnected();
}

bool PIVRA_Subscribe(void* handle, const std::string& topic, int qos, PivraMessageCallback messageCallback,
                     void* context) {
    PIVRA_WLOG(WLOG_INF, "pivra:%p topic:%s (+)", handle, topic.c_str());
    PIVRA_HANDLE_tag* h = AsHandle(handle);
    if (h == nullptr) {
        return false;
    }
    try {
        if (!h->mStateObserver || !h->mIotHub) {
            PIVRA_WLOG(WLOG_ERR, "Invalid args.");
            return false;
        }
        h->mStateObserver->SetContext(context);
        h->mStateObserver->SetMessageCallback(std::move(messageCallback));
        const bool ok = h->mIotHub->SubscribeTopic(topic, qos) == 0;
        PIVRA_WLOG(WLOG_INF, "(-)");
        return ok;
    }
    PIVRA_CATCH_ALL
    return false;
}

bool PIVRA_Unsubscribe(void* handle, const std::string& topic) {
    PIVRA_WLOG(WLOG_INF, "pivra:%p topic:%s(+)", handle, topic.c_str());
    PIVRA_HANDLE_tag* h = AsHandle(handle);
    if (h == nullptr) {
        return false;
    }
    try {
        if (!h->mIotHub) {
            PIVRA_WLOG(WLOG_ERR, "mIotHub is null.");
            return false;
        }
        const bool ok = h->mIotHub->Unsubscribe(topic) == 0;
        PIVRA_WLOG(WLOG_INF, "(-)");
        return ok;
    }
    PIVRA_CATCH_ALL
    return false;
}

bool PIVRA_Publish(void* handle, const std::string& topic, const std::string& payload, int qos) {
    PIVRA_WLOG(WLOG_INF, "pivra:%p topic:%s(+)", handle, topic.c_str());
    PIVRA_HANDLE_tag* h = AsHandle(handle);
    if (h == nullptr) {
        return false;
    }
    try {
        // A publish the hub refuses (not connected) is reported as a failure, not as sent.
        const bool ok = h->mIotHub && h->mIotHub->Publish(topic, payload, qos) == 0;
        PIVRA_WLOG(WLOG_INF, "(-)");
        return ok;
    }
    PIVRA_CATCH_ALL
    return false;
}
