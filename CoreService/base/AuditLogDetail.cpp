/*
 * Builds the JSON detail of a login audit entry and supplies operation texts, ids and times.
 * LoginAuditJson provides the buffer and leaves the members to WriteLoginAuditJson, which can also
 * be given a writer the caller already holds.
 */
#include "AuditLogDetail.h"

#include <QDateTime>
#include <QUuid>

namespace Vantora::Core {

const char* AuditLogOperationTypeText(AuditLogOperationType type) {
    switch (type) {
    case Added:
        return "Added";
    case Removed:
        return "Removed";
    case Connect:
        return "Connect";
    case Disconnect:
        return "Disconnect";
    case Fail:
        return "Fail";
    case Updated:
        break;
    }
    // Reached by Updated and by values outside the enumeration; with no default label, compilers
    // can warn about an enumerator without a case.
    return "Updated";
}

void WriteLoginAuditJson(AuditJsonWriter& writer, bool isSuccess, std::int64_t startUtcTimeMsec,
                         std::int64_t endUtcTimeMsec) {
    writer.StartObject();
    writer.Key("isSuccess");
    writer.Bool(isSuccess);
    writer.Key("startUtcTimeMsec");
    writer.Int64(startUtcTimeMsec);
    writer.Key("endUtcTimeMsec");
    writer.Int64(endUtcTimeMsec);
    writer.EndObject();
}

std::string LoginAuditJson(bool isSuccess, std::int64_t startUtcTimeMsec, std::int64_t endUtcTimeMsec) {
    rapidjson::StringBuffer buffer;
    AuditJsonWriter writer(buffer);
    WriteLoginAuditJson(writer, isSuccess, startUtcTimeMsec, endUtcTimeMsec);
    // Passing the size builds the string without searching for the terminator.
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string NewAuditId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

std::int64_t NowUtcMsec() {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace Vantora::Core
