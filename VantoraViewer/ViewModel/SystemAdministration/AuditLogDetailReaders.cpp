/*
 * Copies the JSON detail of one audit entry into a plain struct and maps operation names to enum
 * values and back. Each reader enters the object, reads its members in a fixed sequence and leaves
 * the object again, writing straight into the struct the caller passed, so the caller's initial
 * values serve as defaults. Nothing is returned or kept between calls; the position in the JSON
 * lives in the reader object alone.
 */
#include "AuditLogDetailReaders.h"

#include "JsonArchiveReader.h"

#include <array>

using Vantora::Core::AuditLogOperationType;
using Vantora::Library::JsonArchiveReader;

namespace {

// Indexed by the value: the detail stores these texts, never the number.
constexpr std::array<const char*, 6> kOperationTexts = {"Updated", "Added", "Removed", "Connect", "Disconnect", "Fail"};

// The stored text is read over the text of the current value, so an absent or unreadable
// member keeps it, while null (read as "") or an unknown text gives Updated.
void readOperationType(JsonArchiveReader& reader, AuditLogOperationType& type) {
    // The current value has to become text first, because ReadString works on a string and this
    // one doubles as the default.
    std::string text = operationTypeToString(type);
    reader.SelectMember("operationType").ReadString(text);
    type = operationTypeFromString(text);
}

} // namespace

std::string operationTypeToString(AuditLogOperationType type) {
    // Values 0 to 5 index the table; -1 or 6 falls back to entry 0, "Updated". Both bounds are
    // tested before the index is used.
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < static_cast<std::int32_t>(kOperationTexts.size()) ? kOperationTexts[value]
                                                                                   : kOperationTexts[0];
}

// The position found is the enum value, so "Removed" at position 2 becomes value 2. The table and
// the enum must therefore keep the same order.
AuditLogOperationType operationTypeFromString(const std::string& text) {
    for (std::size_t value = 0; value < kOperationTexts.size(); ++value) {
        if (text == kOperationTexts[value]) {
            return static_cast<AuditLogOperationType>(value);
        }
    }
    return Vantora::Core::Updated;
}

void readLoginDetail(JsonArchiveReader& reader, LoginAuditDetail& detail) {
    reader.EnterObject();
    // The result comes first, so a detail that holds nothing else still tells whether the login
    // succeeded.
    reader.SelectMember("isSuccess").ReadBool(detail.isSuccess);
    reader.SelectMember("startUtcTimeMsec").ReadInt64(detail.startUtcTimeMsec);
    reader.SelectMember("endUtcTimeMsec").ReadInt64(detail.endUtcTimeMsec);
    reader.LeaveObject();
}

void readResultDetail(JsonArchiveReader& reader, ResultAuditDetail& detail) {
    reader.EnterObject();
    reader.SelectMember("isSuccess").ReadBool(detail.isSuccess);
    reader.LeaveObject();
}

void readNamedOperationDetail(JsonArchiveReader& reader, NamedOperationAuditDetail& detail, const char* nameMember) {
    reader.EnterObject();
    readOperationType(reader, detail.operationType);
    // The operation is read ahead of the name, matching the stored order; swapping the two would
    // break the sequential read.
    reader.SelectMember(nameMember).ReadString(detail.name);
    reader.LeaveObject();
}

void readOperationDetail(JsonArchiveReader& reader, OperationAuditDetail& detail) {
    reader.EnterObject();
    readOperationType(reader, detail.operationType);
    reader.LeaveObject();
}

void readTimeRangeDetail(JsonArchiveReader& reader, TimeRangeAuditDetail& detail) {
    reader.EnterObject();
    reader.SelectMember("startUtcTimeMsec").ReadInt64(detail.startUtcTimeMsec);
    reader.SelectMember("endUtcTimeMsec").ReadInt64(detail.endUtcTimeMsec);
    reader.LeaveObject();
}

void readTrackedTimeRangeDetail(JsonArchiveReader& reader, TrackedTimeRangeAuditDetail& detail) {
    reader.EnterObject();
    reader.SelectMember("startUtcTimeMsec").ReadInt64(detail.startUtcTimeMsec);
    reader.SelectMember("endUtcTimeMsec").ReadInt64(detail.endUtcTimeMsec);
    reader.SelectMember("trackID").ReadUint32(detail.trackID);
    reader.LeaveObject();
}

void readExportDetail(JsonArchiveReader& reader, ExportAuditDetail& detail) {
    reader.EnterObject();
    reader.SelectMember("startUtcTimeMsec").ReadInt64(detail.startUtcTimeMsec);
    reader.SelectMember("endUtcTimeMsec").ReadInt64(detail.endUtcTimeMsec);
    reader.SelectMember("trackID").ReadUint32(detail.trackID);
    // Read last because it may be absent: a miss here costs no other member, and the struct's
    // initial true stands, which means a successful export.
    reader.SelectMember("isSuccess").ReadBool(detail.isSuccess);
    reader.LeaveObject();
}

// Shares the body of readTimeRangeDetail, so a change to that layout changes this one too.
void readPtzControlDetail(JsonArchiveReader& reader, TimeRangeAuditDetail& detail) { readTimeRangeDetail(reader, detail); }
