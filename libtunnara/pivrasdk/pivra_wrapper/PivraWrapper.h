#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pivra_wrapper/PivraConfigKeys.h"

#define PIVRA_API __attribute__((visibility("default")))

enum eCONNECTION_STATE : int {
    CONNECTION_STATE_CONNECTED = 1,
    CONNECTION_STATE_DISCONNECTED = 2,
};

enum eACTION_RESULT : int {
    ACTION_RESULT_SUCCESS = 0,
    ACTION_RESULT_FAILURE = 1,
};

using PivraStateCallback = std::function<void(const std::string&, eCONNECTION_STATE, void*)>;
using PivraMessageCallback = std::function<void(const std::string&, const std::string&, void*)>;

PIVRA_API void* PIVRA_Initialize(std::map<std::string, std::string>& config, std::vector<std::string> denyIpAddresses,
                                 std::vector<std::string> denyCandidates);
PIVRA_API bool PIVRA_Finalize(void* handle);
PIVRA_API bool PIVRA_ConnectIotHub(void* handle, PivraStateCallback stateCallback, void* context);
PIVRA_API bool PIVRA_DisconnectIotHub(void* handle);
PIVRA_API bool PIVRA_IsIotHubConnected(void* handle);
PIVRA_API bool PIVRA_Subscribe(void* handle, const std::string& topic, int qos, PivraMessageCallback messageCallback,
                               void* context);
PIVRA_API bool PIVRA_Unsubscribe(void* handle, const std::string& topic);
PIVRA_API bool PIVRA_Publish(void* handle, const std::string& topic, const std::string& payload, int qos);
