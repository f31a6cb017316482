#include "EventLogThread.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocaleManager.h"

#include "Logging.h"

#include <QCoreApplication>
#include <QMetaType>

#include <algorithm>
#include <numeric>

namespace {

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

QString deletedWord() { return QCoreApplication::translate("VantoraLinguist", "Deleted"); }

QString withDeleted(const std::string& name) { return fromUtf8(name) + " [" + deletedWord() + "]"; }

EventLogThread::Order descendingBy(const QVector<QVector<QVariant>>& rows, int column) {
    EventLogThread::Order order(new QVector<int>(rows.size()));
    std::iota(order->begin(), order->end(), 0);
    QVector<QString> texts(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        texts[i] = rows[i][column].toString();
    }
    std::sort(order->begin(), order->end(), [&texts](int a, int b) {
        return QString::compare(texts[a], texts[b], Qt::CaseInsensitive) > 0;
    });
    return order;
}

} // namespace

EventLogThread::EventLogThread(QObject* parent) : QThread(parent) {}

EventLogThread::~EventLogThread() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_abort = true;
    }
    m_wakeUp.notify_one();
    wait();
}

void EventLogThread::registerQml() {
    qRegisterMetaType<EventLogs>("std::shared_ptr<std::vector<Vantora::Core::EventLog>>");
    qRegisterMetaType<Rows>("QSharedPointer<QVector<QVector<QVariant>>>");
    qRegisterMetaType<Order>("QSharedPointer<QVector<int>>");
    qRegisterMetaType<QVector<QStringList>>("QVector<QStringList>");
    qRegisterMetaType<QSet<QString>>("QSet<QString>");
}

void EventLogThread::process(DeletedDevices deletedDevices, EventLogs eventLogs) {
    // The cache is looked up here, on the GUI thread, where the bridge is made.
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending = std::move(eventLogs);
    m_pendingDeletedDevices = std::move(deletedDevices);
    m_pendingDb = bridge ? bridge->DB() : nullptr;
    if (isRunning()) {
        m_restart = true;
        m_wakeUp.notify_one();
    } else {
        start(QThread::LowPriority);
    }
}

void EventLogThread::run() {
    for (;;) {
        EventLogs eventLogs;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            eventLogs = std::move(m_pending);
            m_pending.reset();
            m_deletedDevices = m_pendingDeletedDevices;
            m_db = m_pendingDb;
            if (m_abort) {
                return;
            }
        }
        if (eventLogs) {
            convert(eventLogs);
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_restart && !m_abort) {
            m_wakeUp.wait(lock);
        }
        m_restart = false;
    }
}

void EventLogThread::convert(const EventLogs& eventLogs) {
    // One snapshot for the whole pass: a language switch meanwhile shows in the next one.
    const QLocaleManager::DateTimeSnapshot dates = QLocaleManager::Instance()->dateTimeSnapshot();
    Rows data(new QVector<QVector<QVariant>>());
    data->reserve(static_cast<int>(eventLogs->size()));
    QVector<QStringList> cameraList;
    QSet<QString> eventList;
    QSet<QString> keys;
    Vantora::Device::Device::Channel channel;
    for (const Vantora::Core::EventLog& record : *eventLogs) {
        const QString deviceID = fromUtf8(record.deviceID);
        const QString channelID = fromUtf8(record.channelID);
        const QString deletedDevice = GetDeletedDeviceName(record.deviceID);
        const QString deletedChannel = GetDeletedChannelName(record.deviceID, record.channelID);
        const QString key = deviceID + "_" + channelID;
        if (!keys.contains(key)) {
            keys.insert(key);
            cameraList.append(QStringList{deviceID, channelID, deletedDevice, deletedChannel});
        }
        eventList.insert(fromUtf8(record.type));
        const bool cached = m_db && m_db->FindChannel(record.deviceID, record.channelID, channel);
        data->append(QVector<QVariant>{dates.dateTimeFromMsec(record.serviceUtcTimeMsec),
                                       cached ? fromUtf8(channel.name) : deletedChannel,
                                       getEventName(record.type), getDescription(record.parameters)});
    }
    // The records come newest first, so the service's order is the date-and-time order.
    Order dateTimeDescIndex(new QVector<int>(data->size()));
    std::iota(dateTimeDescIndex->begin(), dateTimeDescIndex->end(), 0);
    Order cameraDescIndex = descendingBy(*data, 1);
    Order eventDescIndex = descendingBy(*data, 2);
    VLOG_DEBUG("", "Emit processCompleted");
    emit processCompleted(eventLogs, data, dateTimeDescIndex, cameraDescIndex, eventDescIndex, cameraList, eventList);
}

QString EventLogThread::GetDeletedDeviceName(const std::string& deviceID) const {
    if (m_deletedDevices && !m_deletedDevices->empty()) {
        const auto device = m_deletedDevices->find(deviceID);
        if (device != m_deletedDevices->end()) {
            return withDeleted(device->second.name);
        }
    }
    return deletedWord();
}

QString EventLogThread::GetDeletedChannelName(const std::string& deviceID, const std::string& channelID) const {
    if (m_deletedDevices && !m_deletedDevices->empty()) {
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

QString EventLogThread::getEventName(const std::string& type) {
    const QString name = QCoreApplication::translate("VantoraLinguist", type.c_str());
    return name.isEmpty() ? fromUtf8(type) : name;
}

QString EventLogThread::getDescription(const Vantora::Core::EventLog::Parameters& parameters) {
    QStringList parts;
    for (const auto& [name, value] : parameters.sourceParameters) {
        parts.append(fromUtf8(name) + "=" + fromUtf8(value));
    }
    for (const auto& [name, value] : parameters.dataParameters) {
        parts.append(fromUtf8(name) + "=" + fromUtf8(value));
    }
    return parts.join(QStringLiteral(" , "));
}
