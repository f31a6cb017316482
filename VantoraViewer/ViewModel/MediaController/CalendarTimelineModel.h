/*
 * Serves the calendar control through invokable queries that send no change signal of their own.
 * Once a MediaControlModel is connected, each timeline it sends replaces the recorded hours, and
 * then timelineUpdated and the flipped refreshFlag announce them. The flag's value carries no
 * meaning, just its change does. Before the first timeline the queries find no recordings.
 */
#pragma once

#include "MediaControlModel.h"

#include <QDate>
#include <QDateTime>
#include <QObject>

#include <map>

// The calendar's view of the selection: which local days and hours hold recordings, and the
// calendar's selection dates.
class CalendarTimelineModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool refreshFlag READ refreshFlag NOTIFY refreshFlagChanged)
    Q_PROPERTY(QDateTime selectionStartDate READ selectionStartDate WRITE setSelectionStartDate NOTIFY
                   selectionStartDateChanged)
    Q_PROPERTY(QDateTime selectionEndDate READ selectionEndDate WRITE setSelectionEndDate NOTIFY
                   selectionEndDateChanged)
public:
    explicit CalendarTimelineModel(QObject* parent = nullptr);

    bool refreshFlag() const { return m_refreshFlag; }
    Q_INVOKABLE QDateTime selectionStartDate() const { return m_selectionStartDate; }
    Q_INVOKABLE void setSelectionStartDate(const QDateTime& date);
    Q_INVOKABLE QDateTime selectionEndDate() const { return m_selectionEndDate; }
    Q_INVOKABLE void setSelectionEndDate(const QDateTime& date);

    Q_INVOKABLE void connectMediaControlModelSignals(MediaControlModel* sender);
    Q_INVOKABLE bool hasRecordForDate(const QDate& date) const;
    Q_INVOKABLE bool hasRecordForTime(const QDateTime& date) const;
    Q_INVOKABLE qulonglong getDayStartTimeMsec(const QDateTime& day) const;
    Q_INVOKABLE qulonglong getDayEndTimeMsec(const QDateTime& day) const;
    Q_INVOKABLE qulonglong getTimeMsec(const QDateTime& time) const;

public slots:
    void onSelectedChannelTimelineUpdated(const ChannelTimelineList& selectedTimeline);

signals:
    void refreshFlagChanged(bool flag);
    void selectionStartDateChanged(QDateTime date);
    void selectionEndDateChanged(QDateTime date);
    void timelineUpdated();

private:
    // Local day -> hour 0 to 23 -> true. An hour without a recording has no entry, and a day is
    // entered with its first recorded hour, so finding the day is enough to know it has one.
    std::map<QDate, std::map<int, bool>> m_recordHours;
    bool m_refreshFlag = false;
    QDateTime m_selectionStartDate;
    QDateTime m_selectionEndDate;
};
