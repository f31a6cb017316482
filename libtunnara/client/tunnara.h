#pragma once

// The tunnel library's API for the client program: one tunnel per device uid, its device
// information and connection type, and local TCP proxy servers on 127.0.0.1 whose
// connections reach ports of the device. Handles are opaque and freed only by the library
// (TUNNARA_Close, TUNNARA_StopServer). TUNNARA_Open and TUNNARA_Reconnect may throw
// tavosip::Exception_t (20: the device serves its maximum number of clients).

#include "LinkoraSdkClient.h"
#include "TunnaraExport.h"

#include <map>
#include <string>

extern "C" {

// An empty path opens no log file; the callback (may be null) receives every line whose
// level bit is in the mask.
TUNNARA_EXPORT void TUNNARA_SetLogLevel(const std::string& logPath, int levelMask, void (*callback)(char*));
TUNNARA_EXPORT void* TUNNARA_Open(const std::string& uid, const std::map<std::string, std::string>& config);
// True only when the last reference closed the tunnel; false while proxy servers of the
// uid still run.
TUNNARA_EXPORT bool TUNNARA_Close(void* handle);
TUNNARA_EXPORT void* TUNNARA_StartServer(void* handle, const std::string& subID, int localPort, int devicePort);
TUNNARA_EXPORT bool TUNNARA_StopServer(void* proxy);
// 0 peer-to-peer, 1 relayed, -1 unknown or error.
TUNNARA_EXPORT int TUNNARA_GetConnectionType(void* handle);
// False when the uid has no tunnel or the device did not answer.
TUNNARA_EXPORT bool TUNNARA_GetDeviceInfo(const std::string& uid, const std::string& subID, std::string& info);
TUNNARA_EXPORT bool TUNNARA_IsAlive(const std::string& uid);
TUNNARA_EXPORT bool TUNNARA_Reconnect(const std::string& uid);

} // extern "C"
