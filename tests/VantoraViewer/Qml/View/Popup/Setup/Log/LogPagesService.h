#pragma once

// The scripted service as the log pages' QML tests drive it: the process-wide bridge over it,
// logged in as "admin" with recorder "x" (channels 1, 2, 3) registered; each log request is
// answered by the next queued answer (none queued: no records), and answers can be held.
#include "ScriptedCoreService.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Vantora::Test {

class LogPagesService : public QObject {
    Q_OBJECT
public:
    LogPagesService();
    ~LogPagesService() override;

    // The next answer of the event, system or audit log request ("GetEventLog", ...):
    // `count` records, newest first, one second apart ending now.
    Q_INVOKABLE void answerRecords(const QString& operation, int count);
    // The next answer fails.
    Q_INVOKABLE void answerFailure(const QString& operation);
    Q_INVOKABLE void hold(const QString& operation);
    Q_INVOKABLE int release(const QString& operation);
    // The present moment the last queued records were made at (ms since the epoch): the
    // newest record's service time; its device time is 7 ms earlier.
    Q_INVOKABLE double lastAnswerTime() const { return static_cast<double>(m_lastAnswerTime); }
    // Releases whatever is held and drops the queued answers.
    Q_INVOKABLE void reset();
    Q_INVOKABLE int calls(const QString& operation) const;
    // The last request's range: "from" and "to" in ms since the epoch.
    Q_INVOKABLE QVariantMap lastRange(const QString& operation) const;

private:
    std::shared_ptr<ResponseBase> next(const std::string& operation);

    std::shared_ptr<ScriptedCoreService> m_service;
    QObject m_receiver;
    mutable std::mutex m_mutex;
    std::map<std::string, std::deque<std::shared_ptr<ResponseBase>>> m_answers;
    std::int64_t m_lastAnswerTime = 0;
};

} // namespace Vantora::Test
