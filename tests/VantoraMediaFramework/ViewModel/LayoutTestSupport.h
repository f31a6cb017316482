#pragma once

// The process-wide bridge over a scripted service whose full information holds the user
// "admin", one device with two channels, two web pages, a group with a sub-group and one
// stored layout.
#include "ScriptedCoreService.h"

#include "QCoreServiceManager.h"

#include <memory>

namespace Vantora::Test::Layout {

inline constexpr const char* kLoginId = "admin";
inline constexpr const char* kDevice = "dev1";
inline constexpr const char* kStoredLayoutId = "11111111-2222-3333-4444-555555555555";
inline constexpr const char* kStoredLayoutName = "Stored Layout";
inline constexpr const char* kWebpageId = "wp1";
inline constexpr const char* kTopGroup = "group-top";
inline constexpr const char* kSubGroup = "group-sub";

ScriptedCoreService& Service();
// Sends the event through the bridge and runs both queues dry.
void Send(const std::shared_ptr<EventBase>& event);
// Runs the service's worker and the GUI thread's queue dry.
void Settle();

} // namespace Vantora::Test::Layout
