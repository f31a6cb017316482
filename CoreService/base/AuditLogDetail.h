#pragma once

#include "AuditLogOperationType.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdint>
#include <string>

// The JSON detail of an audit entry (the ACTION column). The audit-log view parses it back
// member by member, so its members, their order and the pretty layout are a stored format.
namespace Vantora::Core {

// "Updated", "Added", "Removed", "Connect", "Disconnect", "Fail"; any other value "Updated".
const char* AuditLogOperationTypeText(AuditLogOperationType type);

using AuditJsonWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// The login detail: {"isSuccess", "startUtcTimeMsec", "endUtcTimeMsec"}.
void WriteLoginAuditJson(AuditJsonWriter& writer, bool isSuccess, std::int64_t startUtcTimeMsec,
                         std::int64_t endUtcTimeMsec);
std::string LoginAuditJson(bool isSuccess, std::int64_t startUtcTimeMsec, std::int64_t endUtcTimeMsec);

// A new random id of 36 lower-case characters, as audit and session ids are made.
std::string NewAuditId();
// Now, in milliseconds since 1970 UTC.
std::int64_t NowUtcMsec();

} // namespace Vantora::Core
