/*
 * Works out dates, file names, playback starts and panel widths for the log pages from the
 * arguments and, where the present matters, from m_clock. Only the clock is kept, so the caller
 * has to store a corrected date or a new width itself. The date corrections run through clampDate,
 * and rowPlayback reads a row's values by role name and leaves the decision to playbackStart. The
 * export paths also touch the disk, because exportFolder tries to create the documents folder.
 */
#include "LogSearchRules.h"

#include "ViewModel/Setup/System/FolderChooser.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

LogSearchRules::LogSearchRules(QObject* parent) : LogSearchRules(Clock(), parent) {}

LogSearchRules::LogSearchRules(Clock clock, QObject* parent) : QObject(parent) { setClock(std::move(clock)); }

void LogSearchRules::setClock(Clock clock) {
    // An empty std::function would throw when now() calls it, so the system clock stands in for
    // it.
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

QDateTime LogSearchRules::now() const { return m_clock(); }

QDateTime LogSearchRules::earliestDate() const { return QDate(now().date().year() - 2, 1, 1).startOfDay(); }

QDateTime LogSearchRules::latestDate() const { return now().addDays(1); }

QDate LogSearchRules::clampDate(const QDate& date) const {
    const QDate earliest = earliestDate().date();
    const QDate latest = latestDate().date();
    return std::clamp(date, earliest, latest);
}

QVariantMap LogSearchRules::correctDays(const QDateTime& from, const QDateTime& to, const QString& edited) const {
    QDate first = from.date();
    QDate last = to.date();
    // With To on 8 May, a From edited to 10 May moves To to 10 May as well. Any other value of
    // `edited` leaves both days unclamped.
    if (edited == QLatin1String("from")) {
        first = clampDate(first);
        if (first > last) {
            last = first;
        }
    } else if (edited == QLatin1String("to")) {
        last = clampDate(last);
        if (first > last) {
            first = last;
        }
    }
    return {{QStringLiteral("from"), first.startOfDay()}, {QStringLiteral("to"), last.startOfDay()}};
}

QVariantMap LogSearchRules::correctDateTimes(const QDateTime& from, const QDateTime& to, const QString& edited) const {
    QDate firstDay = from.date();
    QDate lastDay = to.date();
    QTime firstTime = from.time();
    QTime lastTime = to.time();
    const bool fromEdited = edited == QLatin1String("fromDate") || edited == QLatin1String("fromTime");
    if (edited == QLatin1String("fromDate")) {
        firstDay = clampDate(firstDay);
        if (firstDay > lastDay) {
            lastDay = firstDay;
        }
    } else if (edited == QLatin1String("toDate")) {
        lastDay = clampDate(lastDay);
        if (firstDay > lastDay) {
            firstDay = lastDay;
        }
    }
    // Tested after the days are corrected, since that may have just made them equal: a From date
    // edited to 5 May, 14:00, against To 3 May, 09:00, first moves To to 5 May, 09:00, then to
    // 14:00.
    if (firstDay == lastDay && firstTime > lastTime) {
        if (fromEdited) {
            lastTime = firstTime;
        } else {
            firstTime = lastTime;
        }
    }
    return {{QStringLiteral("from"), QDateTime(firstDay, firstTime)}, {QStringLiteral("to"), QDateTime(lastDay, lastTime)}};
}

QDateTime LogSearchRules::dayStart(const QDateTime& from) const { return from.date().startOfDay(); }

// Counting back from the next day's start also holds on days of 23 or 25 hours, when the clocks
// change.
QDateTime LogSearchRules::dayEnd(const QDateTime& to) const { return to.date().addDays(1).startOfDay().addMSecs(-1); }

QDateTime LogSearchRules::secondOf(const QDateTime& day, int hour, int minute, int second) const {
    return QDateTime(day.date(), QTime(hour, minute, second));
}

QString LogSearchRules::proposedExportName(const QString& prefix) const {
    return prefix + now().toString(QStringLiteral("yyyy-MM-dd_h-mm-ss")) + QStringLiteral(".csv");
}

namespace {

// The documents folder, made on first use as the video export makes its folder: a save dialog
// given a folder that is not there opens in the working folder instead. Where it cannot be
// made, the nearest folder above it that is.
QString exportFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(folder);
    return FolderChooser::existingFolder(folder);
}

} // namespace

QUrl LogSearchRules::documentsFolder() const {
    return QUrl::fromLocalFile(exportFolder());
}

QUrl LogSearchRules::proposedExportFile(const QString& prefix) const {
    return QUrl::fromLocalFile(QDir(exportFolder()).filePath(proposedExportName(prefix)));
}

QString LogSearchRules::countText(int count, const QString& text) const {
    return text.arg(QLocale(QStringLiteral("en_US")).toString(count));
}

qint64 LogSearchRules::playbackStart(bool playbackPermission, const QString& deviceId, const QString& channelId,
                                     qint64 serviceTime, qint64 deviceTime) const {
    if (!playbackPermission || deviceId.isEmpty() || channelId.isEmpty() || deviceTime == 0) {
        return -1;
    }
    // An event taken in 10 s ago starts 30 s before its device time, one taken in 60 s ago 5 s
    // before. A service time ahead of this clock gives a negative age, which counts as recent; a
    // service time of 0 takes the short lead.
    const qint64 age = now().toMSecsSinceEpoch() - serviceTime;
    if (serviceTime != 0 && age < kRecentEventAge) {
        return deviceTime - kRecentEventLead;
    }
    return deviceTime - kEventLead;
}

QVariantMap LogSearchRules::rowPlayback(QAbstractItemModel* model, int row, bool playbackPermission) const {
    if (!model || row < 0 || row >= model->rowCount()) {
        return {};
    }
    const QHash<int, QByteArray> names = model->roleNames();
    const QModelIndex index = model->index(row, 0);
    // A name the model lacks is looked up as role -1; where data() then returns an invalid
    // variant, ids come out empty and times 0, and playbackStart refuses the row.
    const auto value = [&](const char* name) { return model->data(index, names.key(name, -1)); };
    const QString deviceId = value("deviceIdRole").toString();
    const QString channelId = value("channelIdRole").toString();
    const qint64 start = playbackStart(playbackPermission, deviceId, channelId, value("serviceTimeRole").toLongLong(),
                                       value("deviceTimeRole").toLongLong());
    if (start < 0) {
        return {};
    }
    // The start crosses as a double, the number type of JavaScript, which holds present-day
    // milliseconds since the epoch exactly.
    return {{QStringLiteral("deviceId"), deviceId},
            {QStringLiteral("channelId"), channelId},
            {QStringLiteral("start"), static_cast<double>(start)}};
}

int LogSearchRules::playbackWidthForItems(int panelWidth, int itemCount) const {
    if (itemCount <= 0) {
        return 0;
    }
    // A closed panel (0) opens at 220. At exactly 220 more than one tile widens it to 440, while a
    // width above 220 stays.
    if (panelWidth < kMinimumPlaybackWidth) {
        return kMinimumPlaybackWidth;
    }
    if (panelWidth == kMinimumPlaybackWidth && itemCount > 1) {
        return 2 * kMinimumPlaybackWidth;
    }
    return panelWidth;
}

int LogSearchRules::playbackWidthAfterDrag(int panelWidth, int tableWidth, int leftward) const {
    // A drag is taken whole or refused: with panel 300 and table 600, 100 to the left gives 400,
    // while 120 would leave the table 480 and so keeps 300.
    const int width = panelWidth + leftward;
    if (width < kMinimumPlaybackWidth || tableWidth - leftward < kMinimumTableWidth) {
        return panelWidth;
    }
    return width;
}

int LogSearchRules::playbackWidthForTable(int panelWidth, int tableWidth) const {
    if (panelWidth <= 0 || tableWidth >= kMinimumTableWidth) {
        return panelWidth;
    }
    // A table of 450 lacks 40, so a panel of 400 shrinks to 360, but a panel of 230 stops at 220.
    return std::max(kMinimumPlaybackWidth, panelWidth - (kMinimumTableWidth - tableWidth));
}

int LogSearchRules::playbackWidthBeforeFilterOpens(int panelWidth, int tableWidth) const {
    // With table 600 and panel 500, the filter's 243 would leave the table 357, so the panel gives
    // up 243 and becomes 257. A panel of 463 or less keeps its width.
    if (tableWidth - kFilterPanelWidth < kMinimumTableWidth && panelWidth > kFilterPanelWidth + kMinimumPlaybackWidth) {
        return panelWidth - kFilterPanelWidth;
    }
    return panelWidth;
}
