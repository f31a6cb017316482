#pragma once

// The rules of the log pages and the event search window that the QML binds: the date
// limits and their corrections, the ends of a search, the proposed export file, the count
// text, the start of an event's playback and the widths of the window's panels. The present
// moment comes from a clock that tests replace.
#include <QAbstractItemModel>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class LogSearchRules : public QObject {
    Q_OBJECT
    Q_PROPERTY(int filterPanelWidth READ filterPanelWidth CONSTANT)
    Q_PROPERTY(int minimumTableWidth READ minimumTableWidth CONSTANT)
    Q_PROPERTY(int minimumPlaybackWidth READ minimumPlaybackWidth CONSTANT)
    Q_PROPERTY(int busyIndicatorDelay READ busyIndicatorDelay CONSTANT)

public:
    using Clock = std::function<QDateTime()>;

    static constexpr int kFilterPanelWidth = 243;
    static constexpr int kMinimumTableWidth = 490;
    static constexpr int kMinimumPlaybackWidth = 220;
    static constexpr int kBusyIndicatorDelay = 200;
    // An event the service took in this recently plays from further back: its recording may
    // not have reached the recorder's disk at the device time itself.
    static constexpr qint64 kRecentEventAge = 30000;
    static constexpr qint64 kRecentEventLead = 30000;
    static constexpr qint64 kEventLead = 5000;

    explicit LogSearchRules(QObject* parent = nullptr);
    LogSearchRules(Clock clock, QObject* parent);

    void setClock(Clock clock);

    int filterPanelWidth() const { return kFilterPanelWidth; }
    int minimumTableWidth() const { return kMinimumTableWidth; }
    int minimumPlaybackWidth() const { return kMinimumPlaybackWidth; }
    int busyIndicatorDelay() const { return kBusyIndicatorDelay; }

    Q_INVOKABLE QDateTime now() const;
    // 1 January of the year before last, 00:00:00 local time.
    Q_INVOKABLE QDateTime earliestDate() const;
    // The present moment plus one day.
    Q_INVOKABLE QDateTime latestDate() const;
    // The day moved into the limits' days.
    QDate clampDate(const QDate& date) const;

    // Date-times cross to QML as local QDateTime (a QDate would reach it as UTC midnight).
    // The search bar's editors after one lost the focus (`edited` "from" or "to"): the edited
    // day is clamped, and the other day follows it when the two crossed. Keys "from", "to",
    // each the start of its day.
    Q_INVOKABLE QVariantMap correctDays(const QDateTime& from, const QDateTime& to, const QString& edited) const;
    // The same for the event search window's editors with their times (`edited` "fromDate",
    // "toDate", "fromTime" or "toTime"): on one day a From time after the To time moves the
    // time that was not edited to the edited one. Keys "from", "to".
    Q_INVOKABLE QVariantMap correctDateTimes(const QDateTime& from, const QDateTime& to, const QString& edited) const;

    // A day search runs from the From day's start to the To day's last millisecond (the next
    // day's start less 1 ms), so nothing logged in that day's last second is left out.
    Q_INVOKABLE QDateTime dayStart(const QDateTime& from) const;
    Q_INVOKABLE QDateTime dayEnd(const QDateTime& to) const;
    // The event search window's ends are exact to the second it shows.
    Q_INVOKABLE QDateTime secondOf(const QDateTime& day, int hour, int minute, int second) const;

    // `prefix`, the present local time as "yyyy-MM-dd_h-mm-ss" and ".csv".
    Q_INVOKABLE QString proposedExportName(const QString& prefix) const;
    // The user's documents folder, and the proposed file in it, as the save dialog takes them.
    Q_INVOKABLE QUrl documentsFolder() const;
    Q_INVOKABLE QUrl proposedExportFile(const QString& prefix) const;

    // `text` (the count's wording in the plural form of `count`) with its %1 filled by the
    // count in "en_US" digit grouping.
    Q_INVOKABLE QString countText(int count, const QString& text) const;

    // Where an event's playback starts (ms since the epoch), or -1 when it does not play:
    // without the playback permission, or without a device id, a channel id or a device time.
    Q_INVOKABLE qint64 playbackStart(bool playbackPermission, const QString& deviceId, const QString& channelId,
                                     qint64 serviceTime, qint64 deviceTime) const;

    // The playback of an event table's row (its "deviceIdRole", "channelIdRole",
    // "serviceTimeRole" and "deviceTimeRole"): keys "deviceId", "channelId" and "start", or
    // an empty map when the row does not play.
    Q_INVOKABLE QVariantMap rowPlayback(QAbstractItemModel* model, int row, bool playbackPermission) const;

    // The playback panel's width once the grid holds `itemCount` tiles.
    Q_INVOKABLE int playbackWidthForItems(int panelWidth, int itemCount) const;
    // The panel's width after the splitter moved `leftward` pixels, or `panelWidth` when the
    // panel or the table would fall below its minimum.
    Q_INVOKABLE int playbackWidthAfterDrag(int panelWidth, int tableWidth, int leftward) const;
    // The panel's width after the content was resized to leave the table `tableWidth`.
    Q_INVOKABLE int playbackWidthForTable(int panelWidth, int tableWidth) const;
    // The panel's width once the filter panel opens beside a table now `tableWidth` wide.
    Q_INVOKABLE int playbackWidthBeforeFilterOpens(int panelWidth, int tableWidth) const;

private:
    Clock m_clock;
};
