#pragma once

// The JSON details of the audit entries as the service writes them, read back member by
// member. A reader takes the members in their stored order; the first absent or mistyped
// member stops it, so that member and every later one keep the default the caller set.
#include "AuditLogOperationType.h"

#include <cstdint>
#include <string>

namespace Vantora::Library {
class JsonArchiveReader;
}

// "Updated", "Added", "Removed", "Connect", "Disconnect", "Fail"; any other value "Updated".
std::string operationTypeToString(Vantora::Core::AuditLogOperationType type);
// The value whose text equals `text` byte for byte; any other text is Updated.
Vantora::Core::AuditLogOperationType operationTypeFromString(const std::string& text);

// "User Login".
struct LoginAuditDetail {
    bool isSuccess = false;
    std::int64_t startUtcTimeMsec = 0;
    std::int64_t endUtcTimeMsec = 0;
};

// "Backup Settings", "Restore Settings", "Initialize Settings".
struct ResultAuditDetail {
    bool isSuccess = false;
};

// "User Settings", "User Group Settings", "Event Rule Settings", "Schedule Settings": the
// operation, then the name under the member that the type names.
struct NamedOperationAuditDetail {
    Vantora::Core::AuditLogOperationType operationType = Vantora::Core::Updated;
    std::string name;
};

// "Device Settings", "Channel Settings", "Device Status".
struct OperationAuditDetail {
    Vantora::Core::AuditLogOperationType operationType = Vantora::Core::Updated;
};

// "PTZ Control", "Watching Live".
struct TimeRangeAuditDetail {
    std::int64_t startUtcTimeMsec = 0;
    std::int64_t endUtcTimeMsec = 0;
};

// "Watching Playback", "Exporting Video".
struct TrackedTimeRangeAuditDetail {
    std::int64_t startUtcTimeMsec = 0;
    std::int64_t endUtcTimeMsec = 0;
    std::uint32_t trackID = 0;
};

// "Exporting Video": the tracked range, then "isSuccess", which only a failed export has.
struct ExportAuditDetail : TrackedTimeRangeAuditDetail {
    bool isSuccess = true;
};

void readLoginDetail(Vantora::Library::JsonArchiveReader& reader, LoginAuditDetail& detail);
void readResultDetail(Vantora::Library::JsonArchiveReader& reader, ResultAuditDetail& detail);
// `nameMember` is "userName", "userGroupName", "eventRuleName" or "scheduleName".
void readNamedOperationDetail(Vantora::Library::JsonArchiveReader& reader, NamedOperationAuditDetail& detail,
                              const char* nameMember);
void readOperationDetail(Vantora::Library::JsonArchiveReader& reader, OperationAuditDetail& detail);
void readTimeRangeDetail(Vantora::Library::JsonArchiveReader& reader, TimeRangeAuditDetail& detail);
void readTrackedTimeRangeDetail(Vantora::Library::JsonArchiveReader& reader, TrackedTimeRangeAuditDetail& detail);
void readExportDetail(Vantora::Library::JsonArchiveReader& reader, ExportAuditDetail& detail);
// The PTZ log's detail: the two times of a time range, by the same rules.
void readPtzControlDetail(Vantora::Library::JsonArchiveReader& reader, TimeRangeAuditDetail& detail);
