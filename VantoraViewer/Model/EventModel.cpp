/*
 * Stores each value first and emits its change signal second, so a slot that reads the property
 * back already gets the new value. The parent goes to QObject, which deletes the event together
 * with that parent. Setters know nothing of the list that holds the event.
 */
#include "EventModel.h"

EventModel::EventModel(QObject* parent) : QObject(parent) {}

EventModel::~EventModel() = default;

void EventModel::setSourceId(const QString& value) {
    m_sourceId = value;
    emit sourceIdChanged(m_sourceId);
}

void EventModel::setSourceName(const QString& value) {
    m_sourceName = value;
    emit sourceNameChanged(m_sourceName);
}

void EventModel::setAlarmType(const QString& value) {
    m_alarmType = value;
    emit alarmTypeChanged(m_alarmType);
}

void EventModel::setOccurrenceTime(const QString& value) {
    m_occurrenceTime = value;
    emit occurrenceTimeChanged(m_occurrenceTime);
}

void EventModel::setUtcTime(qint64 value) {
    m_utcTime = value;
    emit utcTimeChanged(m_utcTime);
}

void EventModel::setIsPriorityAlarm(bool value) {
    m_isPriorityAlarm = value;
    emit isPriorityAlarmChanged(m_isPriorityAlarm);
}

void EventModel::setPlayed(bool value) {
    m_played = value;
    emit playedChanged(m_played);
}
