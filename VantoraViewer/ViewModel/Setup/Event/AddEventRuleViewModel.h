#pragma once

#include "ManagementRecords.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <map>
#include <set>
#include <string>

// The add/edit event-rule window's working copy of one rule: the triggers and actions in it
// and those still on offer, the device selection of each as item keys, and the record built
// from them for one save request. Item keys are read and written according to the trigger's
// or action's name. GUI thread only.
class AddEventRuleViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ruleId READ ruleId WRITE setRuleId NOTIFY ruleIdChanged)
    Q_PROPERTY(QString ruleName READ ruleName WRITE setRuleName NOTIFY ruleNameChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(QStringList addedEventList READ addedEventList NOTIFY addedEventListChanged)
    Q_PROPERTY(bool isFullTrigger READ isFullTrigger NOTIFY isFullTriggerChanged)
    Q_PROPERTY(bool isAvailableDuration READ isAvailableDuration NOTIFY isAvailableDurationChanged)
    Q_PROPERTY(QStringList exceptEventList READ exceptEventList NOTIFY exceptEventListChanged)
    Q_PROPERTY(QStringList addedActionList READ addedActionList NOTIFY addedActionListChanged)
    Q_PROPERTY(bool isFullAction READ isFullAction NOTIFY isFullActionChanged)
    Q_PROPERTY(QStringList exceptActionList READ exceptActionList NOTIFY exceptActionListChanged)
public:
    struct EventTreeSelection {
        bool isAll = false;
        std::set<QString> items;
    };

    explicit AddEventRuleViewModel(QObject* parent = nullptr);
    ~AddEventRuleViewModel() override;

    Q_INVOKABLE void readRule(const QString& ruleId);
    Q_INVOKABLE void saveRule(int alarmDuration);
    Q_INVOKABLE void clearEventTree();
    Q_INVOKABLE void appendEventTree(bool isTrigger, const QString& event, bool isAll, const QStringList& items);
    Q_INVOKABLE void appendEventList(const QString& event);
    Q_INVOKABLE void removeEventList(const QString& event);
    Q_INVOKABLE void appendActionList(const QString& event);
    Q_INVOKABLE void removeActionList(const QString& event);
    Q_INVOKABLE QVariantMap getEventGuidList() const;
    Q_INVOKABLE QVariantMap getEventTriggerAll() const;
    Q_INVOKABLE int getAlarmoutDuration() const;
    Q_INVOKABLE QString translate(const QVariant& display) const;

    // The item key of an item under a trigger or action name, and a key parsed back.
    static QString makeEventGuid(const QString& name, const Vantora::Core::EventRule::ItemID& item);
    static void makeDefaultEventItem(const QString& key, const QString& name, Vantora::Core::EventRule::ItemID& item);

    QString ruleId() const { return m_ruleId; }
    QString ruleName() const { return m_ruleName; }
    int duration() const { return m_duration; }
    QStringList addedEventList() const { return m_addedEventList; }
    bool isFullTrigger() const { return m_isFullTrigger; }
    bool isAvailableDuration() const { return m_isAvailableDuration; }
    QStringList exceptEventList() const { return m_exceptEventList; }
    QStringList addedActionList() const { return m_addedActionList; }
    bool isFullAction() const { return m_isFullAction; }
    QStringList exceptActionList() const { return m_exceptActionList; }

    void setRuleId(const QString& value);
    void setRuleName(const QString& value);
    void setDuration(int value);

signals:
    void ruleIdChanged();
    void ruleNameChanged();
    void durationChanged(int duration);
    void addedEventListChanged();
    void isFullTriggerChanged();
    void isAvailableDurationChanged();
    void exceptEventListChanged();
    void addedActionListChanged();
    void isFullActionChanged();
    void exceptActionListChanged();
    void resultMessage(bool success, const QString& msg);

private:
    void setTotalList();
    void setAddedEventList(const QStringList& list);
    void setAddedActionList(const QStringList& list);
    void setIsFullTrigger(bool value);
    void setIsAvailableDuration(bool value);
    void setIsFullAction(bool value);
    void setExceptEventList();
    void setExceptActionList();
    void triggersChanged();
    QStringList makeEventGuidList(const QString& name,
                                  const std::set<Vantora::Core::EventRule::ItemID>& items) const;

    const int m_maxTriggerCount = 3;
    const int m_durationTriggerCount = 2;
    const int m_maxActionCount = 2;
    const int m_defaultDuration = 3;
    const QString m_alarmOutputName = QStringLiteral("Alarm output");
    const QString m_alertAlarmName = QStringLiteral("AlertAlarm");

    QString m_ruleId = QStringLiteral("");
    QString m_ruleName;
    QString m_scheduleId;
    bool m_isEnabled = false;
    int m_duration = 0;
    QStringList m_totalEventList;
    QStringList m_exceptEventList;
    QStringList m_addedEventList;
    bool m_isFullTrigger = false;
    bool m_isAvailableDuration = false;
    QStringList m_totalActionList;
    QStringList m_exceptActionList;
    QStringList m_addedActionList;
    bool m_isFullAction = false;
    std::map<std::string, EventTreeSelection> m_eventTriggerMap;
    std::map<std::string, EventTreeSelection> m_eventActionMap;
    QMap<QString, QStringList> m_eventGuidList;
    QMap<QString, bool> m_eventTriggerAll;
    int m_alarmoutDuration = 0;
};
