/*
 * Locates the data folder, deletes the log database and turns a callback answer into a blocking
 * wait, with Handler and Wait meeting in one shared state.
 */
#include "CoreTestSupport.h"

#include "WaitUntil.h"

#include <QFile>
#include <QStandardPaths>

namespace Vantora::Test {

QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void RemoveLogDatabaseFiles() {
    const QString file = DataFolder() + "/log.sqlite";
    // SQLite's WAL mode keeps these side files; removing an absent one merely returns false.
    for (const QString& name : {file, file + "-wal", file + "-shm"}) {
        QFile::remove(name);
    }
}

ResponseHandler AnswerWaiter::Handler() {
    return [state = m_state](const std::shared_ptr<ResponseBase>& answer) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->answer = answer;
        ++state->count;
        state->condition.notify_all();
    };
}

std::shared_ptr<ResponseBase> AnswerWaiter::Wait(std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(m_state->mutex);
    WaitUntil(m_state->condition, lock, [this] { return m_state->count > 0; }, bound);
    // A second answer overwrites the first, so the count reveals it.
    EXPECT_LE(m_state->count, 1) << "answered more than once";
    return m_state->answer;
}

} // namespace Vantora::Test
