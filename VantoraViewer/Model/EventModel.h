/*
 * Carries the values of one list row as Qt properties, each with a getter, a setter and a change
 * signal. EventListModel reads them through the getters in data() and places rows by utcTime,
 * isPriorityAlarm and played.
 */
#pragma once

#include <QObject>
#include <QString>

// One live event or alarm of an event list. Every setter emits, also for an unchanged value:
// the delegates rebind on the signal alone.
class EventModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sourceId READ sourceId WRITE setSourceId NOTIFY sourceIdChanged)
    Q_PROPERTY(QString sourceName READ sourceName WRITE setSourceName NOTIFY sourceNameChanged)
    Q_PROPERTY(QString alarmType READ alarmType WRITE setAlarmType NOTIFY alarmTypeChanged)
    Q_PROPERTY(QString occurrenceTime READ occurrenceTime WRITE setOccurrenceTime NOTIFY occurrenceTimeChanged)
    Q_PROPERTY(qint64 utcTime READ utcTime WRITE setUtcTime NOTIFY utcTimeChanged)
    Q_PROPERTY(bool isPriorityAlarm READ isPriorityAlarm WRITE setIsPriorityAlarm NOTIFY isPriorityAlarmChanged)
    Q_PROPERTY(bool played READ played WRITE setPlayed NOTIFY playedChanged)
public:
    explicit EventModel(QObject* parent = nullptr);
    ~EventModel() override;

    QString sourceId() const { return m_sourceId; }
    QString sourceName() const { return m_sourceName; }
    QString alarmType() const { return m_alarmType; }
    QString occurrenceTime() const { return m_occurrenceTime; }
    qint64 utcTime() const { return m_utcTime; }
    bool isPriorityAlarm() const { return m_isPriorityAlarm; }
    bool played() const { return m_played; }

    void setSourceId(const QString& value);
    void setSourceName(const QString& value);
    void setAlarmType(const QString& value);
    void setOccurrenceTime(const QString& value);
    void setUtcTime(qint64 value);
    void setIsPriorityAlarm(bool value);
    void setPlayed(bool value);

signals:
    void sourceIdChanged(QString sourceId);
    void sourceNameChanged(QString sourceName);
    void alarmTypeChanged(QString alarmType);
    void occurrenceTimeChanged(QString occurrenceTime);
    void utcTimeChanged(qint64 utcTime);
    void isPriorityAlarmChanged(bool isPriorityAlarm);
    void playedChanged(bool played);

private:
    // EventListModel::applySaveChannels compares this with a saved id to find the rows to rename.
    QString m_sourceId;
    QString m_sourceName;
    QString m_alarmType;
    // Plain text that takes no part in ordering; only the numeric time below does.
    QString m_occurrenceTime;
    // A larger value is newer: moveAlarm puts an acknowledged alarm above the first ordinary row
    // with a smaller one.
    qint64 m_utcTime = 0;
    // Read when insertFirst chooses the row, so it has to be set before that call.
    bool m_isPriorityAlarm = false;
    // Written through EventListModel::setData, the alarm also leaves the waiting block; setPlayed
    // alone moves no row.
    bool m_played = false;
};
