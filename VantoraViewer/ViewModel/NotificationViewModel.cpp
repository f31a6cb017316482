/*
 * Turns system alarm events of the core service into rows of an event list and announces each new
 * one. onCoreServiceEvent filters the events, looks up the device for its name, appends an
 * EventModel and then emits newSystemAlarmReceived. alarmTitle and alarmMessage separately turn an
 * alarm type into display text, translating only the types of a fixed set. The single instance
 * connects itself to the service manager when it is first requested.
 */
#include "NotificationViewModel.h"

#include "Logging.h"
#include "Model/EventModel.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocaleManager.h"
#include "ServiceEvents.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>

namespace {

constexpr const char* kPrefix = "";

// The system events whose title and message are translated texts.
bool isKnownAlarmType(const QString& alarmType) {
    // Built once on first use. Names must match in full and in case, which is why SDFull and
    // SDFail are listed both with and without their prefix.
    static const QSet<QString> known = {
        QStringLiteral("SystemEvent.DualSMPSFail"),
        QStringLiteral("SystemEvent.FanError"),
        QStringLiteral("SystemEvent.CPUFanError"),
        QStringLiteral("SystemEvent.FrameFanError"),
        QStringLiteral("SystemEvent.LeftFanError"),
        QStringLiteral("SystemEvent.RightFanError"),
        QStringLiteral("SystemEvent.HDDFull"),
        QStringLiteral("SystemEvent.SDFull"),
        QStringLiteral("SDFull"),
        QStringLiteral("SystemEvent.NASFull"),
        QStringLiteral("SystemEvent.HDDNone"),
        QStringLiteral("SystemEvent.HDDFail"),
        QStringLiteral("SystemEvent.SDFail"),
        QStringLiteral("SystemEvent.NASFail"),
        QStringLiteral("SDFail"),
        QStringLiteral("SystemEvent.HDDError"),
        QStringLiteral("SystemEvent.RAIDDegrade"),
        QStringLiteral("SystemEvent.RAIDRebuildStart"),
        QStringLiteral("SystemEvent.RAIDFail"),
        QStringLiteral("SystemEvent.iSCSIDisconnect"),
        QStringLiteral("SystemEvent.NASDisconnect"),
        QStringLiteral("SystemEvent.RecordFiltering"),
        QStringLiteral("SystemEvent.RecordingError"),
        QStringLiteral("SystemEvent.CpuOverload"),
        QStringLiteral("SystemEvent.NetTxTrafficOverflow"),
        QStringLiteral("SystemEvent.NetCamTrafficOverFlow"),
        QStringLiteral("SystemEvent.VPUError"),
        QStringLiteral("SystemEvent.MemoryError"),
        QStringLiteral("SystemEvent.NewFWAvailable"),
        QStringLiteral("SystemEvent.CoreService.DeviceConnected"),
        QStringLiteral("SystemEvent.CoreService.DeviceDisconnectedByService"),
        QStringLiteral("SystemEvent.CoreService.DeviceDisconnectedWithError"),
        QStringLiteral("SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized"),
        QStringLiteral("SystemEvent.CoreService.DeviceDisconnectedWithRestriction"),
        QStringLiteral("SystemEvent.CoreService.FirmwareUpgrade"),
        QStringLiteral("AlarmInput"),
    };
    return known.contains(alarmType);
}

QString translated(const QString& text) {
    // The byte array needs a name of its own, because constData() points into it while translate
    // runs. If no translation exists, translate returns the source text itself.
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate("VantoraLinguist", source.constData());
}

} // namespace

// The first call creates the object and its connection, so earlier events are not received. Queued
// events run in the thread the object was created in, so that first call belongs on the GUI
// thread.
NotificationViewModel* NotificationViewModel::getInstance() {
    static NotificationViewModel instance;
    return &instance;
}

NotificationViewModel::NotificationViewModel(QObject* parent)
    : QObject(parent), m_eventListModel(new EventListModel(this)) {
    // Service events come on a service thread; the list changes on the GUI thread only.
    connect(QCoreServiceManager::Instance(), &QCoreServiceManager::coreServiceEventTriggered, this,
            &NotificationViewModel::onCoreServiceEvent, Qt::QueuedConnection);
}

NotificationViewModel::~NotificationViewModel() = default;

void NotificationViewModel::clear() { m_eventListModel->removeAll(); }

QString NotificationViewModel::alarmTitle(const QString& alarmType) const {
    // An unknown type is shown by its raw name, so a new kind of alarm still gets a title.
    return isKnownAlarmType(alarmType) ? translated(alarmType) : alarmType;
}

QString NotificationViewModel::alarmMessage(const QString& alarmType) const {
    if (!isKnownAlarmType(alarmType)) {
        return alarmType;
    }
    // This type has a full sentence as its translation key instead of the ".Message" form.
    if (alarmType == QLatin1String("AlarmInput")) {
        return translated(QStringLiteral("Alarm input occured."));
    }
    // SystemEvent.HDDFull, for example, is looked up as SystemEvent.HDDFull.Message.
    return translated(alarmType + QStringLiteral(".Message"));
}

void NotificationViewModel::onCoreServiceEvent(QCoreServiceEventPtr event) {
    // The type check must come before the static cast below, which does no check of its own.
    if (!event || !event->eventData ||
        event->eventData->EventTypeId() != Vantora::Core::ShowSystemAlarmPanelEvent::TypeId) {
        return;
    }
    VLOG_INFO(kPrefix, "NotificationViewModel get CoreServiceEvent!! EventType={}", event->eventData->EventTypeName());
    const auto alarm = std::static_pointer_cast<Vantora::Core::ShowSystemAlarmPanelEvent>(event->eventData);
    const Vantora::Core::EventLog& record = alarm->eventLog;
    // Service records are dropped first, so a record flagged as both service and device makes no
    // row.
    if (record.isService) {
        VLOG_DEBUG(kPrefix, "NotificationViewModel service record, type={}", record.type);
        return;
    }
    if (!record.isDevice) {
        // Only the start of such a record is logged; its end is dropped silently.
        if (record.isStart) {
            VLOG_DEBUG(kPrefix, "NotificationViewModel record of neither service nor device, type={}", record.type);
        }
        return;
    }
    QCoreServiceDatabase* db = QCoreServiceManager::Instance()->DB();
    Vantora::Device::Device device;
    // Without a database or a matching device there is no name to show, so the alarm makes neither
    // a row nor a signal.
    if (db == nullptr || !db->FindDevice(record.deviceID, device)) {
        return;
    }
    auto* item = new EventModel;
    item->setSourceId(QString::fromStdString(record.deviceID));
    item->setSourceName(QString::fromStdString(device.name));
    item->setAlarmType(QString::fromStdString(record.type));
    // The display text is made once, in local time and the locale's format; the raw milliseconds
    // are kept beside it in the UTC field.
    item->setOccurrenceTime(
        QLocaleManager::Instance()->getDateTime(QDateTime::fromMSecsSinceEpoch(record.serviceUtcTimeMsec).toLocalTime()));
    item->setUtcTime(record.serviceUtcTimeMsec);
    // Both texts are copied before the item is handed over, so the signal does not depend on how
    // long the list keeps the row.
    const QString sourceName = item->sourceName();
    const QString alarmType = item->alarmType();
    // The list owns the row from here on.
    m_eventListModel->append(item);
    // Emitted after the append, so a receiver that turns to the list does so once the row has been
    // handed over.
    emit newSystemAlarmReceived(sourceName, alarmType);
}
