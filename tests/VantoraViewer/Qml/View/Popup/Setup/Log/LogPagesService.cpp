/*
 * Feeds log queries with made-up records through the process-wide bridge, so that tests decide
 * what each search returns. The constructor installs one handler per log operation, then starts
 * the bridge and logs in; from then on a request reaches the handler, which takes the next entry
 * of that operation's queue. Test calls fill these queues under the same mutex the handler locks.
 * What was asked is read back from the scripted service's own call record, not from state kept
 * here.
 */
#include "LogPagesService.h"

#include "LogTestSupport.h"
#include "ModelTestSupport.h"

#include "QCoreServiceManager.h"
#include "ViewModel/EventLog/EventLogThread.h"

#include <QDateTime>

#include <cstdio>

namespace Vantora::Test {
namespace {

// Indexed with i % 3 below, so each array needs at least three entries. The channels match those
// the constructor registers for recorder "x".
const char* const kTypes[] = {"MotionDetection", "Tampering", "AlarmInput"};
const char* const kChannels[] = {"1", "2", "3"};
const char* const kUsers[] = {"admin", "bob", "carol"};

std::shared_ptr<Core::DeletedDeviceMap> NoDeletedDevices() { return std::make_shared<Core::DeletedDeviceMap>(); }

// Builds a successful response of the type that belongs to the operation; any name other than the
// audit and system ones gives an event log. Times step back from `now`: with now = 10000 and count
// = 3 the records carry 10000, 9000 and 8000. A count of 0 still sets the list, just empty.
std::shared_ptr<ResponseBase> Records(const std::string& operation, int count, std::int64_t now) {
    if (operation == "GetAuditLog") {
        auto response = std::make_shared<Core::GetAuditLogResponse>();
        response->deletedDevices = NoDeletedDevices();
        response->auditLogs = std::make_shared<std::vector<Core::AuditLog>>();
        for (int i = 0; i < count; ++i) {
            Core::AuditLog log;
            log.auditLogID = std::to_string(i);
            log.userName = kUsers[i % 3];
            log.actionType = "User Login";
            log.actionDetail = R"({"isSuccess": true})";
            log.createTime = now - i * 1000;
            response->auditLogs->push_back(log);
        }
        return response;
    }
    std::vector<Core::EventLog> logs;
    for (int i = 0; i < count; ++i) {
        // Even rows are HDDFull and odd ones FanError, so 5 records hold three of the first and
        // two of the second. Event log rows instead cycle type and channel together: of 5 records,
        // rows 1 and 4 are Tampering on channel 2, and filtering by either picks the same rows.
        if (operation == "GetSystemLog") {
            Core::EventLog log = MakeEventLog(now - i * 1000, "x", "", i % 2 ? "SystemEvent.FanError" : "SystemEvent.HDDFull",
                                              {{{"SystemID", std::to_string(i)}}, {}});
            log.isChannel = false;
            logs.push_back(log);
        } else {
            // Device text that looks like markup: the cells show it as it is.
            logs.push_back(MakeEventLog(now - i * 1000, "x", kChannels[i % 3], kTypes[i % 3],
                                        {{{"Zone", "<b>zone " + std::to_string(i) + "</b>"}}, {}}));
        }
    }
    if (operation == "GetSystemLog") {
        auto response = std::make_shared<Core::GetSystemLogResponse>();
        response->deletedDevices = NoDeletedDevices();
        response->systemLogs = std::make_shared<std::vector<Core::EventLog>>(std::move(logs));
        return response;
    }
    auto response = std::make_shared<Core::GetEventLogResponse>();
    response->deletedDevices = NoDeletedDevices();
    response->eventLogs = std::make_shared<std::vector<Core::EventLog>>(std::move(logs));
    return response;
}

// The error travels in the operation's own response type, with no record list set here.
std::shared_ptr<ResponseBase> Failure(const std::string& operation) {
    std::shared_ptr<ResponseBase> response;
    if (operation == "GetAuditLog") {
        response = std::make_shared<Core::GetAuditLogResponse>();
    } else if (operation == "GetSystemLog") {
        response = std::make_shared<Core::GetSystemLogResponse>();
    } else {
        response = std::make_shared<Core::GetEventLogResponse>();
    }
    response->errorCode = NoResponse;
    return response;
}

// The cast is unchecked, so the caller must name the request type that fits the operation. A
// double holds present-day millisecond times exactly, being far below 2^53.
template <typename Request>
QVariantMap RangeOf(const std::shared_ptr<RequestBase>& request) {
    const auto typed = std::static_pointer_cast<Request>(request);
    return {{QStringLiteral("from"), static_cast<double>(typed->from)},
            {QStringLiteral("to"), static_cast<double>(typed->to)}};
}

} // namespace

LogPagesService::LogPagesService() : m_service(std::make_shared<ScriptedCoreService>()) {
    EventLogThread::registerQml();
    UseEnglish();
    auto info = std::make_shared<Core::FullInfoEvent>();
    AddDevice(*info, "x", "127.0.0.1", 1, {{"1", "Gate"}, {"2", "Lobby"}, {"3", "Yard"}});
    info->devices["x"].name = "Recorder X";
    m_service->SetFullInfo(info);
    // The handlers are in place before the bridge starts. Each captures its own copy of the name,
    // as well as `this`.
    for (const char* operation : {"GetEventLog", "GetSystemLog", "GetAuditLog"}) {
        const std::string name = operation;
        m_service->Answer(name, [this, name](const std::shared_ptr<RequestBase>&) {
            return std::vector<std::shared_ptr<ResponseBase>>{next(name)};
        });
    }
    QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(m_service);
    bridge->Start();
    bridge->Login(QStringLiteral("admin"), QStringLiteral("x"), &m_receiver, nullptr);
    // A failed wait is only printed; construction carries on.
    if (!m_service->WaitCalls("StartEventService", 1) || !m_service->Drain()) {
        std::fprintf(stderr, "the scripted service did not start its events\n");
    }
    RunPostedEvents();
}

// The bridge may already have been released, hence the check. Events posted while stopping are run
// before the instance goes away.
LogPagesService::~LogPagesService() {
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        bridge->Stop();
        RunPostedEvents();
        QCoreServiceManager::Release();
    }
}

// Each queued answer serves one request, in the order queued. The fallback for an empty queue
// leaves the last answer time as it was.
std::shared_ptr<ResponseBase> LogPagesService::next(const std::string& operation) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& queue = m_answers[operation];
    if (queue.empty()) {
        return Records(operation, 0, QDateTime::currentMSecsSinceEpoch());
    }
    auto answer = queue.front();
    queue.pop_front();
    return answer;
}

// The records are dated when queued, not when requested, so a held or late search still returns
// times that match the stored one.
void LogPagesService::answerRecords(const QString& operation, int count) {
    const std::string name = operation.toStdString();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastAnswerTime = QDateTime::currentMSecsSinceEpoch();
    m_answers[name].push_back(Records(name, count, m_lastAnswerTime));
}

void LogPagesService::answerFailure(const QString& operation) {
    const std::string name = operation.toStdString();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[name].push_back(Failure(name));
}

void LogPagesService::hold(const QString& operation) { m_service->Hold(operation.toStdString()); }

int LogPagesService::release(const QString& operation) {
    return static_cast<int>(m_service->ReleaseHeld(operation.toStdString()));
}

// The mutex is taken only after the drain, because a request answered meanwhile needs it in
// next(). Clearing last drops whatever answers those requests left over.
void LogPagesService::reset() {
    for (const char* operation : {"GetEventLog", "GetSystemLog", "GetAuditLog"}) {
        m_service->ReleaseHeld(operation);
    }
    m_service->Drain();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.clear();
}

int LogPagesService::calls(const QString& operation) const {
    return static_cast<int>(m_service->CallsOf(operation.toStdString()).size());
}

// Gives an empty map before the first call of the operation, so "from" and "to" are then absent
// rather than 0.
QVariantMap LogPagesService::lastRange(const QString& operation) const {
    const auto calls = m_service->CallsOf(operation.toStdString());
    if (calls.empty()) {
        return {};
    }
    const auto& request = calls.back().request;
    if (operation == QLatin1String("GetAuditLog")) {
        return RangeOf<Core::GetAuditLogRequest>(request);
    }
    if (operation == QLatin1String("GetSystemLog")) {
        return RangeOf<Core::GetSystemLogRequest>(request);
    }
    return RangeOf<Core::GetEventLogRequest>(request);
}

} // namespace Vantora::Test
