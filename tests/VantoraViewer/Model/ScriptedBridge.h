#pragma once

// The process-wide bridge over the scripted service, made once for the whole run and logged
// in as "admin", so that the models find it as the program's one instance. Events go through
// the real bridge: its cache takes each in before the models see it.
#include "ScriptedCoreService.h"

#include "QCoreServiceManager.h"

#include <memory>

namespace Vantora::Test::ScriptedBridge {

inline const std::string kLoginID = "admin";

ScriptedCoreService& Service();
QCoreServiceManager& Bridge();
// Sends the event through the bridge and runs both queues dry.
void Send(const std::shared_ptr<EventBase>& event);
// Runs the service's worker and the GUI thread's queue dry.
void Settle();

} // namespace Vantora::Test::ScriptedBridge
