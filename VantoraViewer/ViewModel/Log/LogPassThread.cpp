/*
 * Runs the hand-over between the GUI thread and a log table's worker, and gives the worker its
 * text sort and its names for deleted devices and channels. handOver leaves the side inputs in the
 * pending members, takeSideInputs copies them for one pass, and waitForNext sleeps until m_restart
 * or m_abort is set. The pending members and both flags are guarded by m_mutex, which the callers
 * of handOver and takeSideInputs must already hold.
 */
#include "LogPassThread.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace {

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

QString deletedWord() { return QCoreApplication::translate("VantoraLinguist", "Deleted"); }

QString withDeleted(const std::string& name) { return fromUtf8(name) + " [" + deletedWord() + "]"; }

} // namespace

void LogPassThreadCore::stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_abort = true;
    }
    m_wakeUp.notify_one();
    // The lock is released before this wait, since the worker needs it to see m_abort and leave
    // run().
    wait();
}

QPointer<QCoreServiceDatabase> LogPassThreadCore::cacheDatabase() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    return bridge ? bridge->DB() : nullptr;
}

void LogPassThreadCore::handOver(DeletedDevices deletedDevices, QPointer<QCoreServiceDatabase> db) {
    m_pendingDeletedDevices = std::move(deletedDevices);
    m_pendingDb = std::move(db);
    if (isRunning()) {
        // A pass under way is not cut short: m_restart makes its waitForNext return at once, so
        // this wake-up is not lost.
        m_restart = true;
        m_wakeUp.notify_one();
    } else {
        start(QThread::LowPriority);
    }
}

void LogPassThreadCore::takeSideInputs() {
    m_deletedDevices = m_pendingDeletedDevices;
    m_db = m_pendingDb;
}

void LogPassThreadCore::waitForNext() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // One wait without a loop is enough: after a spurious wake-up run() finds no records, skips
    // convert and comes back here.
    if (!m_restart && !m_abort) {
        m_wakeUp.wait(lock);
    }
    m_restart = false;
}

LogPassThreadCore::Order LogPassThreadCore::descendingBy(const QVector<QVector<QVariant>>& rows, int column) {
    Order order(new QVector<int>(rows.size()));
    std::iota(order->begin(), order->end(), 0);
    QVector<QString> texts(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        texts[i] = rows[i][column].toString();
    }
    // Texts "b", "A", "c" give the order 2, 0, 1; equal texts may come in either order.
    std::sort(order->begin(), order->end(), [&texts](int a, int b) {
        return QString::compare(texts[a], texts[b], Qt::CaseInsensitive) > 0;
    });
    return order;
}

QString LogPassThreadCore::GetDeletedDeviceName(const std::string& deviceID) const {
    if (m_deletedDevices) {
        const auto device = m_deletedDevices->find(deviceID);
        if (device != m_deletedDevices->end()) {
            return withDeleted(device->second.name);
        }
    }
    return deletedWord();
}

QString LogPassThreadCore::GetDeletedChannelName(const std::string& deviceID, const std::string& channelID) const {
    if (m_deletedDevices) {
        const auto device = m_deletedDevices->find(deviceID);
        if (device != m_deletedDevices->end()) {
            const auto channel = device->second.channels.find(channelID);
            if (channel != device->second.channels.end()) {
                return withDeleted(channel->second.name);
            }
        }
    }
    return deletedWord();
}
