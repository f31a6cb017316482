#include "Vesko.h"

#include "DebugLog.h"
#include "LinkoraClient.h"
#include "MacConverter.h"
#include "TavoUtil.h"

#include <cstring>

namespace {

LinkoraClient* Client(void* handle) {
    return static_cast<LinkoraClient*>(handle);
}

// Copies text and its terminating NUL into a caller's buffer of bufLen bytes.
bool CopyOut(const std::string& text, char* buf, int bufLen) {
    if (bufLen <= 0 || text.size() >= static_cast<size_t>(bufLen)) {
        return false;
    }
    std::memcpy(buf, text.c_str(), text.size() + 1);
    return true;
}

std::string ConvertToMac(eSIP_TYPE type, const std::string& uid) {
    if (uid.empty()) {
        VKLOG_ERR("uid is empty.");
        return std::string();
    }
    return type == SIP_TYPE_SIPS ? omnaro::ToMac(uid) : std::string();
}

std::string ConvertToUid(eSIP_TYPE type, const std::string& mac) {
    if (mac.empty()) {
        VKLOG_ERR("mac is empty.");
        return std::string();
    }
    return type == SIP_TYPE_SIPS ? omnaro::ToUid(mac) : std::string();
}

} // namespace

void* Vesko_OpenHandle(tavosip::LinkoraSdkClient::SipType_t sipType, const std::map<std::string, std::string>& config) {
    VKLOG_INF("(+) SipType:%d", static_cast<int>(sipType));
    LinkoraClient* handle = nullptr;
    try {
        handle = new LinkoraClient(sipType, LinkoraClient::Config(config));
    } catch (tavosip::Exception_t code) {
        VKLOG_ERR("An exception(%d) occurred in LinkoraClient", static_cast<int>(code));
    } catch (...) {
        VKLOG_ERR("An exception occurred in LinkoraClient");
    }
    VKLOG_INF("(-) hVesko:%p", static_cast<void*>(handle));
    return handle;
}

void* Vesko_OpenHandle_C(tavosip::LinkoraSdkClient::SipType_t sipType, const VeskoConfig* config) {
    VKLOG_INF("(+) SipType:%d", static_cast<int>(sipType));
    LinkoraClient* handle = nullptr;
    try {
        handle = new LinkoraClient(sipType, config);
    } catch (tavosip::Exception_t code) {
        VKLOG_ERR("An exception(%d) occurred in LinkoraClient", static_cast<int>(code));
    } catch (...) {
        VKLOG_ERR("An exception occurred in LinkoraClient");
    }
    VKLOG_INF("(-) hVesko:%p", static_cast<void*>(handle));
    return handle;
}

bool Vesko_CloseHandle(void* handle) {
    VKLOG_INF("(+) hVesko:%p", handle);
    if (!handle) {
        return false;
    }
    // The agent goes first (its thread stops and its devices are released), then the back-end.
    delete Client(handle);
    VKLOG_INF("(-) ret:%d", 1);
    return true;
}

int Vesko_OpenConnection(void* handle, const char* uid, int port, bool isTCP, bool isBlockMode) {
    return Vesko_OpenConnectionEx(handle, uid, "", port, isTCP, isBlockMode);
}

int Vesko_OpenConnectionEx(void* handle, const char* uid, const char* subID, int port, bool isTCP, bool isBlockMode) {
    VKLOG_INF("(+) hVesko:%p UID:%s Port:%d isTCP:%d isBlockMode:%d", handle, uid ? uid : "", port, isTCP ? 1 : 0,
              isBlockMode ? 1 : 0);
    if (!handle || !uid) {
        return -1;
    }
    // tavosip::Exception_t reaches the caller: the embedder tells a full device (20) by it.
    const int id = Client(handle)->open(uid, subID ? subID : "", port, isTCP, isBlockMode);
    VKLOG_INF("(-) SID:%d CH:%d", id, id & 0xFF);
    return id;
}

bool Vesko_CloseConnection(void* handle, int id) {
    VKLOG_DBG("(+) hVesko:%p SID:%d CH:%d", handle, id, id & 0xFF);
    if (!handle) {
        return false;
    }
    bool ret = true;
    try {
        Client(handle)->close(id);
    } catch (tavosip::Exception_t code) {
        VKLOG_ERR("An exception(%d) occurred in LinkoraClient", static_cast<int>(code));
        ret = false;
    } catch (...) {
        VKLOG_ERR("An exception occurred in LinkoraClient");
        ret = false;
    }
    VKLOG_DBG("(-) ret:%d", ret ? 1 : 0);
    return ret;
}

bool Vesko_GetDeviceInfo(void* handle, int id, const char* subID, std::string& info) {
    if (!handle) {
        return false;
    }
    try {
        return Client(handle)->getDeviceItem(id, tavoutil::category_deviceinfo, subID ? subID : "", info);
    } catch (...) {
        VKLOG_ERR("An exception occurred in LinkoraClient");
        info.clear();
        return false;
    }
}

int Vesko_Write(void* handle, int id, const char* data, int len) {
    if (!handle) {
        return -1;
    }
    try {
        return Client(handle)->write(id, data, len);
    } catch (tavosip::Exception_t code) {
        VKLOG_ERR("An exception(%d) occurred in LinkoraClient", static_cast<int>(code));
        return -static_cast<int>(code);
    } catch (...) {
        VKLOG_ERR("An exception occurred in LinkoraClient");
        return -100;
    }
}

int Vesko_Read(void* handle, int id, char* buf, int len) {
    if (!handle) {
        return -1;
    }
    try {
        return Client(handle)->read(id, buf, len);
    } catch (tavosip::Exception_t code) {
        VKLOG_ERR("An exception(%d) occurred in LinkoraClient", static_cast<int>(code));
        return -static_cast<int>(code);
    } catch (...) {
        VKLOG_ERR("An exception occurred in LinkoraClient");
        return -100;
    }
}

int Vesko_Select(void* handle, std::set<int>& readIds, std::set<int>& writeIds, int timeoutSec) {
    if (!handle) {
        return -1;
    }
    try {
        return Client(handle)->select(readIds, writeIds, timeoutSec);
    } catch (tavosip::Exception_t code) {
        VKLOG_ERR("An exception(%d) occurred in LinkoraClient", static_cast<int>(code));
        return -static_cast<int>(code);
    } catch (...) {
        VKLOG_ERR("An exception occurred in LinkoraClient");
        return -100;
    }
}

int Vesko_GetConnectionType(void* handle, int id) {
    if (!handle) {
        return 0;
    }
    try {
        return Client(handle)->getConnectionType(id);
    } catch (...) {
        VKLOG_ERR("An exception occurred in LinkoraClient");
        return 0;
    }
}

bool Vesko_IsAlive(void* handle, int id) {
    if (!handle) {
        return false;
    }
    try {
        return Client(handle)->isAlive(id);
    } catch (...) {
        VKLOG_ERR("An exception occurred in LinkoraClient");
        return false;
    }
}

bool Vesko_IsBusy(void* handle, int id) {
    if (!handle) {
        return false;
    }
    try {
        return Client(handle)->isBusy(id);
    } catch (...) {
        VKLOG_ERR("An exception occurred in LinkoraClient");
        return false;
    }
}

bool Vesko_GetSessionIDs(void* handle, std::map<std::string, std::vector<int>>& out) {
    if (!handle) {
        return false;
    }
    try {
        out = Client(handle)->getSessionIDs();
        return true;
    } catch (...) {
        VKLOG_ERR("An exception occurred in LinkoraClient");
        return false;
    }
}

int Vesko_GetTurnServerAddress(void*, std::string&) {
    return 0;
}

int Vesko_StopForcibly(void*) {
    return 0;
}

const char* Vesko_ToMac(eSIP_TYPE type, std::string uid) {
    thread_local std::string result;
    try {
        result = ConvertToMac(type, uid);
    } catch (...) {
        result.clear();
    }
    return result.c_str();
}

const char* Vesko_ToUid(eSIP_TYPE type, std::string mac) {
    thread_local std::string result;
    try {
        result = ConvertToUid(type, mac);
    } catch (...) {
        result.clear();
    }
    return result.c_str();
}

std::string Vesko_ToUid2(eSIP_TYPE type, std::string mac) {
    return ConvertToUid(type, mac);
}

bool Vesko_ToMac_C(eSIP_TYPE type, const char* uid, char* buf, int bufLen) {
    if (!uid || !buf) {
        return false;
    }
    try {
        const std::string result = Vesko_ToMac(type, uid);
        if (!CopyOut(result, buf, bufLen)) {
            VKLOG_ERR("Mac Length(%d) is less than then real length(%d)", bufLen, static_cast<int>(result.size()));
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool Vesko_ToUid_C(eSIP_TYPE type, const char* mac, char* buf, int bufLen) {
    if (!mac || !buf) {
        return false;
    }
    try {
        const std::string result = Vesko_ToUid2(type, mac);
        if (!CopyOut(result, buf, bufLen)) {
            VKLOG_ERR("UID Length(%d) is less than the real length(%d)", bufLen, static_cast<int>(result.size()));
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool Vesko_GetAvailableLocalIP(std::string& ip) {
    try {
        return tavoutil::getAvailableLocalIP(ip);
    } catch (...) {
        return false;
    }
}

bool Vesko_GetAvailableLocalIP_C(char* buf, int bufLen) {
    if (!buf) {
        return false;
    }
    try {
        std::string ip;
        if (!tavoutil::getAvailableLocalIP(ip)) {
            return false;
        }
        if (!CopyOut(ip, buf, bufLen)) {
            VKLOG_ERR("IP Length(%d) is less than the real length(%d)", bufLen, static_cast<int>(ip.size()));
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}
