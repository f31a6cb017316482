#pragma once

// The worker behind each log table: the GUI thread hands over the records of one search, the
// worker converts only the newest hand-over waiting, and a new hand-over wakes it or starts
// it. The record type differs per table, so the typed hand-over is a thin template over one
// shared core.
#include "LogRecords.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QVector>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class QCoreServiceDatabase;

class LogPassThreadCore : public QThread {
public:
    using DeletedDevices = std::shared_ptr<std::map<std::string, Vantora::Core::DeletedDevice>>;
    using Rows = QSharedPointer<QVector<QVector<QVariant>>>;
    using Order = QSharedPointer<QVector<int>>;

    // Names of devices and channels the cache no longer holds, from the pass's deleted devices.
    QString GetDeletedDeviceName(const std::string& deviceID) const;
    QString GetDeletedChannelName(const std::string& deviceID, const std::string& channelID) const;

protected:
    explicit LogPassThreadCore(QObject* parent) : QThread(parent) {}

    // Ends the loop and waits for a pass under way. Each table's thread calls it first in its
    // own destructor, while its conversion is still whole; calling it again does nothing.
    void stop();

    // The row indices ordered by one column's text, descending, without regard to case.
    static Order descendingBy(const QVector<QVector<QVariant>>& rows, int column);

    // The bridge's cache, looked up on the GUI thread, where the bridge is made.
    static QPointer<QCoreServiceDatabase> cacheDatabase();
    // Under m_mutex, on the GUI thread: keeps the side inputs of a hand-over and wakes or starts
    // the worker.
    void handOver(DeletedDevices deletedDevices, QPointer<QCoreServiceDatabase> db);
    // Under m_mutex, on the worker: the side inputs of the hand-over being taken.
    void takeSideInputs();
    // On the worker after a pass: sleeps until the next hand-over or the stop.
    void waitForNext();

    // Standard primitives rather than Qt's, so that ThreadSanitizer sees the hand-over.
    std::mutex m_mutex;
    bool m_abort = false;

    // The worker's own copies for the pass under way.
    DeletedDevices m_deletedDevices;
    QPointer<QCoreServiceDatabase> m_db;

private:
    std::condition_variable m_wakeUp;
    bool m_restart = false;
    DeletedDevices m_pendingDeletedDevices;
    QPointer<QCoreServiceDatabase> m_pendingDb;
};

template <typename Record>
class LogPassThread : public LogPassThreadCore {
public:
    using Records = std::shared_ptr<std::vector<Record>>;

    // Replaces any input not yet taken; called on the GUI thread.
    void process(DeletedDevices deletedDevices, Records records) {
        QPointer<QCoreServiceDatabase> db = cacheDatabase();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = std::move(records);
        handOver(std::move(deletedDevices), std::move(db));
    }

protected:
    explicit LogPassThread(QObject* parent) : LogPassThreadCore(parent) {}
    ~LogPassThread() override { stop(); }

    // One pass over the records of the newest hand-over; runs on the worker.
    virtual void convert(const Records& records) = 0;

    void run() override {
        for (;;) {
            Records records;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                records = std::move(m_pending);
                m_pending.reset();
                takeSideInputs();
                if (m_abort) {
                    return;
                }
            }
            if (records) {
                convert(records);
            }
            waitForNext();
        }
    }

private:
    Records m_pending;
};
