#pragma once

// The library's session API: open a handle (one back-end and its client agent), open and
// close tunnelled connections to ports of a remote device, move bytes, poll readiness and
// ask about a connection; plus the stateless id conversions and the local-address probe.
// Every function catches the library's exceptions and reports by its result, except the
// connection opens, which let tavosip::Exception_t through to the caller.

#include "LinkoraSdkClient.h"
#include "TunnaraExport.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Form of the uid the id conversions produce and read.
enum eSIP_TYPE : int {
    SIP_TYPE_NONE = 0,
    SIP_TYPE_SIPS = 1,  // "sips:" + serial + ".NVR.STAVLOR@" + domain
};

// Configuration of Vesko_OpenHandle_C: each non-null, non-empty field goes into the
// back-end's configuration map under the key of the same name.
struct VeskoConfig {
    const char* mqttHost;        // "MQTT_HOST"
    const char* mqttClientId;    // "MQTT_CLIENT_ID"
    const char* mqttAuthId;      // "MQTT_AUTH_ID"
    const char* mqttAuthPw;      // "MQTT_AUTH_PW"
    const char* mqttDeviceId;    // "MQTT_DEVICE_ID"
    const char* mqttKeepAlive;   // "MQTT_KEEPALIVE", decimal seconds
    const char* stunUrl;         // "STUN_URL"
    const char* turnUrl;         // "TURN_URL"
    const char* turnId;          // "TURN_ID"
    const char* turnCredential;  // "TURN_CREDENTIAL"
    const char* useSsl;          // "USE_SSL", "0" or "1"
    const char* trustStoreFile;  // "TRUST_STORE_FILE"
};

extern "C" {

TUNNARA_EXPORT void* Vesko_OpenHandle(tavosip::LinkoraSdkClient::SipType_t sipType,
                                      const std::map<std::string, std::string>& config);
TUNNARA_EXPORT void* Vesko_OpenHandle_C(tavosip::LinkoraSdkClient::SipType_t sipType, const VeskoConfig* config);
TUNNARA_EXPORT bool Vesko_CloseHandle(void* handle);

TUNNARA_EXPORT int Vesko_OpenConnection(void* handle, const char* uid, int port, bool isTCP, bool isBlockMode);
TUNNARA_EXPORT int Vesko_OpenConnectionEx(void* handle, const char* uid, const char* subID, int port, bool isTCP,
                                          bool isBlockMode);
TUNNARA_EXPORT bool Vesko_CloseConnection(void* handle, int id);
// False when the handle is null, the connection unknown or the device did not answer.
TUNNARA_EXPORT bool Vesko_GetDeviceInfo(void* handle, int id, const char* subID, std::string& info);

TUNNARA_EXPORT int Vesko_Write(void* handle, int id, const char* data, int len);
TUNNARA_EXPORT int Vesko_Read(void* handle, int id, char* buf, int len);
TUNNARA_EXPORT int Vesko_Select(void* handle, std::set<int>& readIds, std::set<int>& writeIds, int timeoutSec);

// 1 peer-to-peer, 2 relayed, 0 unknown, closed or null handle.
TUNNARA_EXPORT int Vesko_GetConnectionType(void* handle, int id);
TUNNARA_EXPORT bool Vesko_IsAlive(void* handle, int id);
TUNNARA_EXPORT bool Vesko_IsBusy(void* handle, int id);
TUNNARA_EXPORT bool Vesko_GetSessionIDs(void* handle, std::map<std::string, std::vector<int>>& out);
TUNNARA_EXPORT int Vesko_GetTurnServerAddress(void* handle, std::string& address);
TUNNARA_EXPORT int Vesko_StopForcibly(void* handle);

// The texts stay valid on the calling thread until its next call of the same function.
TUNNARA_EXPORT const char* Vesko_ToMac(eSIP_TYPE type, std::string uid);
TUNNARA_EXPORT const char* Vesko_ToUid(eSIP_TYPE type, std::string mac);
TUNNARA_EXPORT bool Vesko_ToMac_C(eSIP_TYPE type, const char* uid, char* buf, int bufLen);
TUNNARA_EXPORT bool Vesko_ToUid_C(eSIP_TYPE type, const char* mac, char* buf, int bufLen);

TUNNARA_EXPORT bool Vesko_GetAvailableLocalIP(std::string& ip);
TUNNARA_EXPORT bool Vesko_GetAvailableLocalIP_C(char* buf, int bufLen);

} // extern "C"

// Returns by value, so it keeps its C++ name.
TUNNARA_EXPORT std::string Vesko_ToUid2(eSIP_TYPE type, std::string mac);
