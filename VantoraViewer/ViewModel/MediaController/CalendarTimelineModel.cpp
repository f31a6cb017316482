/*
 * Turns the recording blocks of the selected channel into a table of local days and hours, which
 * the calendar then queries by date or by hour. The table is rebuilt whole on each
 * selectedTimelineUpdated signal, and listeners are told once it is complete. The selection dates
 * are kept apart from it and compared by day alone, so a new time on the stored day changes
 * nothing and emits nothing.
 */
#include "CalendarTimelineModel.h"

#include <QTime>

namespace {

// The calendar control reads any date-time on this day as an empty date.
QDateTime emptyDate() { return QDateTime(QDate(1970, 1, 1), QTime(0, 0)); }

} // namespace

CalendarTimelineModel::CalendarTimelineModel(QObject* parent)
    : QObject(parent), m_selectionStartDate(emptyDate()), m_selectionEndDate(emptyDate()) {}

void CalendarTimelineModel::setSelectionStartDate(const QDateTime& date) {
    if (date.date() == m_selectionStartDate.date()) {
        return;
    }
    m_selectionStartDate = date;
    emit selectionStartDateChanged(date);
}

void CalendarTimelineModel::setSelectionEndDate(const QDateTime& date) {
    if (date.date() == m_selectionEndDate.date()) {
        return;
    }
    m_selectionEndDate = date;
    emit selectionEndDateChanged(date);
}

void CalendarTimelineModel::connectMediaControlModelSignals(MediaControlModel* sender) {
    if (sender) {
        connect(sender, &MediaControlModel::selectedTimelineUpdated, this,
                &CalendarTimelineModel::onSelectedChannelTimelineUpdated, Qt::DirectConnection);
    }
}

void CalendarTimelineModel::onSelectedChannelTimelineUpdated(const ChannelTimelineList& selectedTimeline) {
    m_recordHours.clear();
    for (const auto& block : selectedTimeline) {
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(block.startTime);
        // Starts at the full hour, so a partly covered first hour is marked too. A block from
        // 10:40 to 12:00 marks hours 10 and 11; one ending at 12:01 marks 12 as well.
        QDateTime t(start.date(), QTime(start.time().hour(), 0));
        const QDateTime end = QDateTime::fromMSecsSinceEpoch(block.endTime);
        while (t < end) {
            m_recordHours[t.date()][t.time().hour()] = true;
            t = t.addSecs(3600);
        }
    }
    emit timelineUpdated();
    m_refreshFlag = !m_refreshFlag;
    emit refreshFlagChanged(m_refreshFlag);
}

bool CalendarTimelineModel::hasRecordForDate(const QDate& date) const { return m_recordHours.count(date) != 0; }

bool CalendarTimelineModel::hasRecordForTime(const QDateTime& date) const {
    const auto day = m_recordHours.find(date.date());
    if (day == m_recordHours.end()) {
        return false;
    }
    const auto hour = day->second.find(date.time().hour());
    return hour != day->second.end() && hour->second;
}

qulonglong CalendarTimelineModel::getDayStartTimeMsec(const QDateTime& day) const {
    return static_cast<qulonglong>(QDateTime(day.date(), QTime(0, 0)).toMSecsSinceEpoch());
}

qulonglong CalendarTimelineModel::getDayEndTimeMsec(const QDateTime& day) const {
    // The midnight that opens the next day, so the end is exclusive. Adding a calendar day keeps
    // it right where a clock change makes the day 23 or 25 hours long.
    return static_cast<qulonglong>(QDateTime(day.date().addDays(1), QTime(0, 0)).toMSecsSinceEpoch());
}

qulonglong CalendarTimelineModel::getTimeMsec(const QDateTime& time) const {
    return static_cast<qulonglong>(time.toMSecsSinceEpoch());
}
