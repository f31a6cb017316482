#include "AddEventRuleViewModel.h"

#include "ViewerLogging.h"

#include "ViewModel/Setup/User/NewRecordId.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "AlarmKey.h"
#include "ChannelKey.h"
#include "ErrorCode.h"
#include "ICoreService.h"
#include "Logging.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDebug>

#include <memory>
#include <utility>

namespace {
constexpr const char* kTag = "[AddEventRuleViewModel] ";
} // namespace

using Vantora::Core::EventRule;

namespace {

const QString kAlarmInput = QStringLiteral("AlarmInput");
const QString kNetworkAlarmInput = QStringLiteral("NetworkAlarmInput");
const QString kAlarmOutput = QStringLiteral("Alarm output");
const QStringList kDeviceStatusEvents = {"DevicePowerStatus", "DeviceFanStatus", "DeviceStorageStatus",
                                         "DeviceRecordingStatus", "DeviceSystemStatus"};

// The device-status triggers group system events under names of the rules' own; their
// wordings have text ids of their own ("Device power status" for "DevicePowerStatus").
const char* DeviceStatusText(const QString& name) {
    static const std::pair<const char*, const char*> texts[] = {
        {"DevicePowerStatus", QT_TRANSLATE_NOOP("VantoraLinguist", "Device power status")},
        {"DeviceFanStatus", QT_TRANSLATE_NOOP("VantoraLinguist", "Device fan status")},
        {"DeviceStorageStatus", QT_TRANSLATE_NOOP("VantoraLinguist", "Device storage status")},
        {"DeviceRecordingStatus", QT_TRANSLATE_NOOP("VantoraLinguist", "Device recording status")},
        {"DeviceSystemStatus", QT_TRANSLATE_NOOP("VantoraLinguist", "Device system status")},
    };
    for (const auto& [group, text] : texts) {
        if (name == QLatin1String(group)) {
            return text;
        }
    }
    return nullptr;
}

bool IsAlarmName(const QString& name) {
    return name == kAlarmInput || name == kNetworkAlarmInput || name == kAlarmOutput;
}

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

AddEventRuleViewModel::AddEventRuleViewModel(QObject* parent) : QObject(parent) {}

AddEventRuleViewModel::~AddEventRuleViewModel() {
    VLOG_DEBUG(kTag, "~AddEventRuleViewModel()");
}

QString AddEventRuleViewModel::makeEventGuid(const QString& name, const EventRule::ItemID& item) {
    using Vantora::Library::AlarmKey;
    if (name == kNetworkAlarmInput) {
        return Text(AlarmKey::join(item.deviceID, item.channelID, item.alarmID));
    }
    if (IsAlarmName(name)) {
        return Text(AlarmKey::join(item.deviceID, item.alarmID));
    }
    if (kDeviceStatusEvents.contains(name)) {
        return Text(item.deviceID);
    }
    return Vantora::Library::ChannelKey::join(Text(item.deviceID), Text(item.channelID));
}

void AddEventRuleViewModel::makeDefaultEventItem(const QString& key, const QString& name, EventRule::ItemID& item) {
    using Vantora::Library::AlarmKey;
    if (IsAlarmName(name)) {
        // A device id may hold "_" itself: the key splits from its end, by the form the name
        // gives. A network alarm input's key without a channel reads as a device's alarm; text
        // that names no alarm is kept whole as the device id.
        item.isAlarm = true;
        AlarmKey alarm = name == kNetworkAlarmInput ? AlarmKey::parseWithChannel(key) : AlarmKey();
        if (!alarm.isValid()) {
            alarm = AlarmKey::parse(key);
        }
        item.deviceID = alarm.isValid() ? alarm.deviceID() : Utf8(key);
        item.channelID = alarm.channelID();
        item.alarmID = alarm.alarmID();
    } else if (kDeviceStatusEvents.contains(name)) {
        item.deviceID = Utf8(key);
        item.isDevice = true;
    } else {
        // A channel's key: a device id may hold "_" itself. Text that names no channel is kept
        // whole as the device id.
        item.isChannel = true;
        const Vantora::Library::ChannelKey channel = Vantora::Library::ChannelKey::parse(key);
        item.deviceID = channel.isValid() ? channel.deviceID() : Utf8(key);
        item.channelID = channel.channelID();
    }
}

QStringList AddEventRuleViewModel::makeEventGuidList(const QString& name,
                                                     const std::set<EventRule::ItemID>& items) const {
    QStringList keys;
    for (const EventRule::ItemID& item : items) {
        const QString key = makeEventGuid(name, item);
        VLOG_DEBUG(kTag, "AddEventRuleViewModel::makeEventGuidList eventName:{} -- guid:{}", Utf8(name), Utf8(key));
        keys << key;
    }
    return keys;
}

void AddEventRuleViewModel::readRule(const QString& ruleId) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::readRuleInfo ID:{}", Utf8(ruleId));
    clearEventTree();
    QCoreServiceDatabase* db = QCoreServiceManager::Instance()->DB();
    const auto rules = db->GetEventRules();
    const auto found = ruleId.isEmpty() ? rules.end() : rules.find(Utf8(ruleId));
    setTotalList();
    m_eventGuidList.clear();
    m_eventTriggerAll.clear();

    if (found == rules.end()) {
        VLOG_DEBUG(kTag, "AddEventRuleViewModel::readRuleInfo ID:{} new", Utf8(ruleId));
        m_ruleId = NewRecordId();
        // Without any cached schedule the rule keeps an empty schedule id rather than none.
        const auto schedules = db->GetEventSchedules();
        m_scheduleId = schedules.empty() ? QStringLiteral("") : Text(schedules.begin()->first);
        m_isEnabled = true;
        setIsFullTrigger(false);
        setIsAvailableDuration(false);
        setDuration(m_defaultDuration);
        setRuleName(QStringLiteral(""));
        setAddedEventList({});
        setAddedActionList({});
        setExceptEventList();
        setExceptActionList();
        m_alarmoutDuration = 0;
        return;
    }

    const EventRule& rule = found->second;
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::readRuleInfo Name:{}", rule.name);
    std::set<std::string> names;
    for (const EventRule::Event& event : rule.events) {
        names.insert(event.type);
        const QString name = Text(event.type);
        if (!m_eventTriggerAll.contains(name)) {
            m_eventTriggerAll.insert(name, event.isAllItem);
        }
        if (!event.isAllItem && !m_eventGuidList.contains(name)) {
            m_eventGuidList.insert(name, makeEventGuidList(name, event.items));
        }
    }
    QStringList triggers;
    for (const std::string& name : names) {
        triggers << Text(name);
    }
    QStringList actions;
    if (rule.alarmOutputAction.useAction) {
        actions << m_alarmOutputName;
        m_eventGuidList.insert(m_alarmOutputName, makeEventGuidList(m_alarmOutputName, rule.alarmOutputAction.items));
        m_alarmoutDuration = static_cast<int>(rule.alarmOutputAction.intervalSeconds);
        VLOG_DEBUG(kTag, "AddEventRuleViewModel::readRuleInfo m_alarmoutDuration:{}", m_alarmoutDuration);
    } else {
        m_alarmoutDuration = 0;
    }
    if (rule.alertAlarmAction.useAction) {
        actions << m_alertAlarmName;
        m_eventGuidList.insert(m_alertAlarmName, makeEventGuidList(m_alertAlarmName, rule.alertAlarmAction.items));
    }
    m_ruleId = Text(rule.eventRuleID);
    setRuleName(Text(rule.name));
    m_scheduleId = Text(rule.scheduleID);
    m_isEnabled = rule.isEnabled;
    setDuration(static_cast<int>(rule.waitingTime));
    setAddedEventList(triggers);
    setExceptEventList();
    setAddedActionList(actions);
    setExceptActionList();
}

void AddEventRuleViewModel::setTotalList() {
    m_totalEventList = QCoreServiceManager::Instance()->DB()->GetTotalEventList();
    for (const QString& name : m_totalEventList) {
        VLOG_DEBUG(kTag, "AddEventRuleViewModel::setTotalList() event {}", Utf8(name));
    }
    m_totalActionList = QStringList{m_alarmOutputName, m_alertAlarmName};
}

void AddEventRuleViewModel::saveRule(int alarmDuration) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::saveRule Name:{} {} m_eventTriggerMap size:{} m_eventActionMap size:{} -- "
               "alarmDuration:{} ",
               Utf8(m_ruleName), m_duration, m_eventTriggerMap.size(), m_eventActionMap.size(), alarmDuration);
    auto request = std::make_shared<Vantora::Core::SaveEventRuleRequest>();
    EventRule& rule = request->eventRule;
    rule.eventRuleID = Utf8(m_ruleId);
    rule.name = Utf8(m_ruleName);
    rule.isEnabled = m_isEnabled;
    rule.scheduleID = Utf8(m_scheduleId);
    rule.waitingTime = m_duration;

    VLOG_DEBUG(kTag, "AddEventRuleViewModel::saveRule m_addedEventList");
    for (const QString& name : m_addedEventList) {
        EventRule::Event event;
        event.type = Utf8(name);
        const auto entry = m_eventTriggerMap.find(event.type);
        if (entry != m_eventTriggerMap.end()) {
            VLOG_DEBUG(kTag, "AddEventRuleViewModel::saveRule Trigger mapFind");
            event.isAllItem = entry->second.isAll;
            if (!event.isAllItem) {
                for (const QString& key : entry->second.items) {
                    EventRule::ItemID item;
                    makeDefaultEventItem(key, name, item);
                    event.items.insert(item);
                }
            }
        }
        rule.events.push_back(std::move(event));
    }

    for (const QString& name : m_addedActionList) {
        VLOG_DEBUG(kTag, "AddEventRuleViewModel::saveRule action : {}", Utf8(name));
        const auto entry = m_eventActionMap.find(Utf8(name));
        if (entry == m_eventActionMap.end()) {
            continue;
        }
        std::set<EventRule::ItemID>* items = nullptr;
        if (name == m_alarmOutputName) {
            rule.alarmOutputAction.useAction = true;
            rule.alarmOutputAction.intervalSeconds = alarmDuration;
            items = &rule.alarmOutputAction.items;
        } else if (name == m_alertAlarmName) {
            rule.alertAlarmAction.useAction = true;
            items = &rule.alertAlarmAction.items;
        }
        if (!items) {
            continue;
        }
        for (const QString& key : entry->second.items) {
            VLOG_DEBUG(kTag, "AddEventRuleViewModel::saveRule action : {}", Utf8(key));
            EventRule::ItemID item;
            makeDefaultEventItem(key, name, item);
            items->insert(item);
        }
    }
    rule.alertAlarmAction.intervalSeconds = 0;

    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::SaveEventRule, this, request, [this](const QCoreServiceReplyPtr& reply) {
            const Vantora::ErrorCode code =
                reply && reply->responseData ? reply->responseData->errorCode : Vantora::NoResponse;
            const QString text = QString::fromStdString(Vantora::responseErrorText(code));
            qCDebug(lcViewModel) << "AddEventRuleViewModel::saveRule() response:" << text;
            if (code == Vantora::NoError) {
                emit resultMessage(true, QStringLiteral("Success"));
            } else {
                emit resultMessage(false, text);
            }
        });
}

void AddEventRuleViewModel::clearEventTree() {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::AddEventRuleViewModel::clearEventTree() {} {}", m_eventTriggerMap.size(),
               m_eventActionMap.size());
    m_eventTriggerMap.clear();
    m_eventActionMap.clear();
}

void AddEventRuleViewModel::appendEventTree(bool isTrigger, const QString& event, bool isAll, const QStringList& items) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::appenEventTree isTrigger:{} event:{} isAll:{}", isTrigger, Utf8(event),
               isAll);
    std::set<QString> keys;
    for (const QString& key : items) {
        VLOG_DEBUG(kTag, "AddEventRuleViewModel::appenEventTree items:{}", Utf8(key));
        keys.insert(key);
    }
    EventTreeSelection& entry = (isTrigger ? m_eventTriggerMap : m_eventActionMap)[Utf8(event)];
    entry.isAll = isAll;
    entry.items = std::move(keys);
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::appenEventTree {} {}", m_eventTriggerMap.size(), m_eventActionMap.size());
}

void AddEventRuleViewModel::triggersChanged() {
    emit addedEventListChanged();
    setIsFullTrigger(m_addedEventList.size() >= m_maxTriggerCount);
    setIsAvailableDuration(m_addedEventList.size() >= m_durationTriggerCount);
    setExceptEventList();
}

void AddEventRuleViewModel::appendEventList(const QString& event) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::appendEventList Name:{}", Utf8(event));
    if (m_addedEventList.contains(event)) {
        return;
    }
    m_addedEventList << event;
    triggersChanged();
}

void AddEventRuleViewModel::removeEventList(const QString& event) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::removedEventList Name:{}", Utf8(event));
    if (!m_addedEventList.contains(event)) {
        return;
    }
    m_addedEventList.removeAll(event);
    triggersChanged();
    m_eventTriggerMap.erase(Utf8(event));
    m_eventTriggerAll.remove(event);
}

void AddEventRuleViewModel::appendActionList(const QString& event) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::appendActionList Name:{}", Utf8(event));
    if (m_addedActionList.contains(event)) {
        return;
    }
    m_addedActionList << event;
    emit addedActionListChanged();
    setIsFullAction(m_addedActionList.size() >= m_maxActionCount);
    setExceptActionList();
}

void AddEventRuleViewModel::removeActionList(const QString& event) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::removeActionList Name:{} m_addedActionList.count:{}", Utf8(event),
               m_addedActionList.size());
    if (!m_addedActionList.contains(event)) {
        return;
    }
    m_addedActionList.removeAll(event);
    emit addedActionListChanged();
    setIsFullAction(m_addedActionList.size() >= m_maxActionCount);
    setExceptActionList();
    m_eventActionMap.erase(Utf8(event));
    if (event == m_alarmOutputName) {
        m_alarmoutDuration = 0;
    }
}

void AddEventRuleViewModel::setAddedEventList(const QStringList& list) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::setAddedEventList count:{}", list.size());
    if (list == m_addedEventList) {
        return;
    }
    m_addedEventList = list;
    triggersChanged();
}

void AddEventRuleViewModel::setAddedActionList(const QStringList& list) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::setAddedActionList count:{}", list.size());
    if (list == m_addedActionList) {
        return;
    }
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::setAddedActionList count:{} count2:{}", list.size(),
               m_addedActionList.size());
    m_addedActionList = list;
    emit addedActionListChanged();
    setIsFullAction(m_addedActionList.size() >= m_maxActionCount);
    setExceptActionList();
}

void AddEventRuleViewModel::setIsFullTrigger(bool value) {
    if (m_isFullTrigger != value) {
        m_isFullTrigger = value;
        emit isFullTriggerChanged();
    }
}

void AddEventRuleViewModel::setIsAvailableDuration(bool value) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::setIsAvailableDuration ");
    if (m_isAvailableDuration != value) {
        m_isAvailableDuration = value;
        emit isAvailableDurationChanged();
    }
}

void AddEventRuleViewModel::setIsFullAction(bool value) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::setIsFullAction full:{}", value);
    if (m_isFullAction != value) {
        m_isFullAction = value;
        emit isFullActionChanged();
    }
}

void AddEventRuleViewModel::setExceptEventList() {
    QStringList except = m_totalEventList;
    for (const QString& name : m_addedEventList) {
        except.removeAll(name);
    }
    if (except != m_exceptEventList) {
        m_exceptEventList = except;
        emit exceptEventListChanged();
    }
}

void AddEventRuleViewModel::setExceptActionList() {
    QStringList except = m_totalActionList;
    for (const QString& name : m_addedActionList) {
        except.removeAll(name);
    }
    if (except != m_exceptActionList) {
        m_exceptActionList = except;
        emit exceptActionListChanged();
    }
}

QVariantMap AddEventRuleViewModel::getEventGuidList() const {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::getEventGuidList ");
    QVariantMap map;
    for (auto it = m_eventGuidList.cbegin(); it != m_eventGuidList.cend(); ++it) {
        VLOG_DEBUG(kTag, "AddEventRuleViewModel::getEventGuidList {}", Utf8(it.key()));
        map.insert(it.key(), it.value());
    }
    return map;
}

QVariantMap AddEventRuleViewModel::getEventTriggerAll() const {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::getEventTriggerAll ");
    QVariantMap map;
    for (auto it = m_eventTriggerAll.cbegin(); it != m_eventTriggerAll.cend(); ++it) {
        VLOG_DEBUG(kTag, "AddEventRuleViewModel::getEventTriggerAll {}", Utf8(it.key()));
        map.insert(it.key(), it.value());
    }
    return map;
}

int AddEventRuleViewModel::getAlarmoutDuration() const {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::getAlarmoutDuration ");
    return m_alarmoutDuration;
}

QString AddEventRuleViewModel::translate(const QVariant& display) const {
    const QString name = display.toString();
    if (const char* text = DeviceStatusText(name)) {
        return QCoreApplication::translate("VantoraLinguist", text);
    }
    const QByteArray key = name.toUtf8();
    return QCoreApplication::translate("VantoraLinguist", key.constData());
}

void AddEventRuleViewModel::setRuleId(const QString& value) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::setRuleId ID:{}", Utf8(value));
    if (m_ruleId != value) {
        m_ruleId = value;
        emit ruleIdChanged();
    }
}

void AddEventRuleViewModel::setRuleName(const QString& value) {
    if (m_ruleName != value) {
        m_ruleName = value;
        emit ruleNameChanged();
    }
}

void AddEventRuleViewModel::setDuration(int value) {
    VLOG_DEBUG(kTag, "AddEventRuleViewModel::setDuration:{}", value);
    if (m_duration != value) {
        m_duration = value;
        emit durationChanged(value);
    }
}
