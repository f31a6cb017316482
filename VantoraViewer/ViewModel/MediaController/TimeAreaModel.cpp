/*
 * Builds the ticks of a time ruler for a visible span and a control width. setTimeInterval picks
 * the tick interval, getPrevNextTime steps from tick to tick, and getDepth ranks each tick by the
 * coarsest interval it falls on. refreshTimeDataList builds the rows anew, while
 * updateTimeDataList keeps the ticks that stay visible and mends both ends. Line heights and texts
 * are not stored but worked out in data() from the current spacing, so a change of scale must be
 * signalled for them too.
 */
#include "TimeAreaModel.h"

#include "QLocaleManager.h"

#include <algorithm>

namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60000;
constexpr qint64 kHour = 3600000;
// These indexes split kTickIntervals by unit: 0 to 3 are seconds, 4 to 7 minutes, and from 8 on
// hours or longer.
constexpr int kFirstMinuteIndex = 4;
constexpr int kFirstHourIndex = 8;

QDateTime localTime(qulonglong ms) { return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms)); }

} // namespace

// Ascending order matters, as setTimeInterval takes the first interval that is wide enough. The
// last entry is a nominal month of 30 days, used for spacing only; stepping goes by the calendar.
const std::array<qint64, 14> TimeAreaModel::kTickIntervals = {
    1000, 5000, 10000, 30000, 60000, 300000, 600000, 1800000, 3600000, 10800000, 21600000, 43200000, 86400000,
    2592000000LL};

TimeAreaModel::TimeAreaModel(QObject* parent) : QAbstractListModel(parent) {}

int TimeAreaModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.size(); }

QVariant TimeAreaModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size()) {
        return {};
    }
    const TimeAreaData& row = m_rows[index.row()];
    switch (role) {
    case TimeRole:
        return QVariant::fromValue(row.time);
    case DepthRole:
        return row.depth;
    case RectWidthRole:
        return row.rectWidth;
    case LineHeightRole:
        return lineHeight(row);
    case TimeTextRole:
        return timeText(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> TimeAreaModel::roleNames() const {
    return {{TimeRole, "time"},
            {DepthRole, "depth"},
            {RectWidthRole, "rectWidth"},
            {LineHeightRole, "lineHeight"},
            {TimeTextRole, "timeText"}};
}

// Picks the finest interval whose ticks are far enough apart. One hour on 1200 px needs more than
// 12 px: 30 s gives 10 px, one minute gives 20 px, so index 4 is chosen. The range must not be 0,
// which both callers rule out first.
void TimeAreaModel::setTimeInterval(qulonglong range, float width) {
    m_minTickSpacing = std::max(12.0f, width / 100.0f);
    const float span = static_cast<float>(range);
    for (int i = 0; i <= kOneDay; ++i) {
        const float px = static_cast<float>(kTickIntervals[static_cast<std::size_t>(i)]) * width / span;
        // Days keep their ticks at half the spacing, so that a month still shows its days.
        if (i == kOneDay && px > m_minTickSpacing / 2) {
            m_tickIntervalIndex = i;
            m_tickSpacing = px;
            // lineHeight and timeText derive their thresholds from this value, so they relax along
            // with the day ticks.
            m_minTickSpacing /= 2;
            m_tickInterval = kTickIntervals[static_cast<std::size_t>(i)];
            return;
        }
        if (px > m_minTickSpacing) {
            m_tickIntervalIndex = i;
            m_tickSpacing = px;
            m_tickInterval = kTickIntervals[static_cast<std::size_t>(i)];
            return;
        }
    }
    // Even days are too dense, so months are used whatever their spacing.
    m_tickIntervalIndex = kMonthStep;
    m_tickInterval = kTickIntervals[kMonthStep];
    m_tickSpacing = static_cast<float>(m_tickInterval) * width / span;
}

qulonglong TimeAreaModel::getPrevNextTime(qulonglong time, bool forward) const {
    qint64 t = static_cast<qint64>(time);
    // Months differ in length, so the calendar takes the step instead of a fixed number of
    // milliseconds.
    if (m_tickIntervalIndex == kMonthStep) {
        return static_cast<qulonglong>(localTime(time).addMonths(forward ? 1 : -1).toMSecsSinceEpoch());
    }
    t += forward ? m_tickInterval : -m_tickInterval;
    // Hourly steps must stay out: with n = 1 every hour would match n - 1 below and be moved on by
    // an hour.
    if (m_tickInterval > kHour) {
        // A step across a daylight-saving change lands one hour off the grid of local hours.
        const int n = static_cast<int>(m_tickInterval / kHour);
        // With 3 h steps, 00:00 plus three hours reads 04:00 after a spring change; 4 % 3 is 1, so
        // it goes back to 03:00. In autumn it reads 02:00; 2 % 3 is n - 1, so it goes on to 03:00.
        const int h = QDateTime::fromMSecsSinceEpoch(t).time().hour() % n;
        if (h == 1) {
            t -= kHour;
        } else if (h == n - 1) {
            t += kHour;
        }
    }
    return static_cast<qulonglong>(t);
}

// Tries the intervals from one day downwards and returns the first that divides the local time of
// day. On a one-minute ruler 12:30 fails for 12, 6, 3 and 1 h and gets depth 7, the half hour.
// Midnight gets the day, and on day or month rulers the loop does not run.
int TimeAreaModel::getDepth(qulonglong time) const {
    const qint64 ms = localTime(time).time().msecsSinceStartOfDay();
    for (int d = kOneDay; d > m_tickIntervalIndex; --d) {
        if (ms == 0 || ms % kTickIntervals[static_cast<std::size_t>(d)] == 0) {
            return d;
        }
    }
    return m_tickIntervalIndex;
}

void TimeAreaModel::refreshTimeDataList(qulonglong visibleStartTime, qulonglong visibleEndTime, float controlWidth) {
    clear();
    const qulonglong range = visibleEndTime - visibleStartTime;
    if (range == 0) {
        return;
    }
    setTimeInterval(range, controlWidth);

    QDateTime t = localTime(visibleStartTime);
    // Each branch cuts the start down to its unit and then moves forward to a multiple of the
    // interval. With 5 s ticks, 12:00:07.5 becomes 12:00:07 and then 12:00:10.
    if (m_tickIntervalIndex == kMonthStep) {
        t = QDateTime(QDate(t.date().year(), t.date().month(), 1), QTime(0, 0));
    } else if (m_tickIntervalIndex < kFirstMinuteIndex) {
        t = QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
        while (t.time().second() % (m_tickInterval / kSecond) != 0) {
            t = t.addSecs(1);
        }
    } else if (m_tickIntervalIndex < kFirstHourIndex) {
        t = QDateTime(t.date(), QTime(t.time().hour(), t.time().minute()));
        while (t.time().minute() % (m_tickInterval / kMinute) != 0) {
            t = t.addSecs(60);
        }
    } else {
        t = QDateTime(t.date(), QTime(t.time().hour(), 0));
        const int hours = static_cast<int>(m_tickInterval / kHour);
        while (t.time().hour() % hours != 0) {
            t = t.addSecs(3600);
        }
    }
    qulonglong time = static_cast<qulonglong>(t.toMSecsSinceEpoch());
    // Cutting down can leave the tick before the visible start: 12:00:05.5 becomes 12:00:05, so
    // the next one, 12:00:10, comes first.
    if (time < visibleStartTime) {
        time = getPrevNextTime(time, true);
    }
    QVector<TimeAreaData> rows;
    qulonglong previous = visibleStartTime;
    while (time < visibleEndTime) {
        TimeAreaData row;
        row.time = time;
        row.depth = getDepth(time);
        // The first tick is measured from the left edge, because previous starts at the visible
        // start.
        row.rectWidth = static_cast<float>(time - previous) / static_cast<float>(range) * controlWidth;
        rows.append(row);
        previous = time;
        time = getPrevNextTime(time, true);
    }
    // An empty list would give a last row of -1, which beginInsertRows does not accept.
    if (!rows.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, rows.size() - 1);
        m_rows = std::move(rows);
        endInsertRows();
    }
}

void TimeAreaModel::updateTimeDataList(qulonglong visibleStartTime, qulonglong visibleEndTime, float controlWidth) {
    // Must be read before setTimeInterval overwrites it; a changed interval makes the old ticks
    // useless and forces a full rebuild.
    const int previousIndex = m_tickIntervalIndex;
    const qulonglong range = visibleEndTime - visibleStartTime;
    if (range == 0) {
        refreshTimeDataList(visibleStartTime, visibleEndTime, controlWidth);
        return;
    }
    setTimeInterval(range, controlWidth);
    if (m_rows.isEmpty() || previousIndex != m_tickIntervalIndex) {
        refreshTimeDataList(visibleStartTime, visibleEndTime, controlWidth);
        return;
    }
    // Runs backwards so that a removal does not shift the rows still to be checked. Width 0 marks
    // the ticks left outside by the last update.
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        const TimeAreaData& row = m_rows[i];
        if (row.rectWidth == 0 || row.time <= visibleStartTime || row.time >= visibleEndTime) {
            remove(i);
        }
    }
    if (m_rows.isEmpty()) {
        refreshTimeDataList(visibleStartTime, visibleEndTime, controlWidth);
        return;
    }
    // Adds ticks until one lies on or before the visible start; the loop below does the same at
    // the end.
    while (m_rows.first().time > visibleStartTime) {
        TimeAreaData row;
        row.time = getPrevNextTime(m_rows.first().time, false);
        row.depth = getDepth(row.time);
        insert(0, row);
    }
    while (m_rows.last().time < visibleEndTime) {
        TimeAreaData row;
        row.time = getPrevNextTime(m_rows.last().time, true);
        row.depth = getDepth(row.time);
        append(row);
    }
    bool first = true;
    float previousX = 0;
    for (TimeAreaData& row : m_rows) {
        if (row.time > visibleStartTime && row.time < visibleEndTime) {
            const float x =
                static_cast<float>(row.time - visibleStartTime) / static_cast<float>(range) * controlWidth;
            // With 60 s on 600 px, ticks 5 s and 15 s after the start lie at 50 and 150 px and get
            // the widths 50 and 100.
            row.rectWidth = first ? x : x - previousX;
            previousX = x;
            first = false;
        } else {
            row.rectWidth = 0;
        }
    }
    // Time and depth of a kept tick do not change, so only the roles that depend on the span or
    // spacing are signalled.
    emit dataChanged(index(0), index(m_rows.size() - 1), {RectWidthRole, LineHeightRole, TimeTextRole});
}

int TimeAreaModel::lineHeight(const TimeAreaData& row) const {
    const qint64 interval = kTickIntervals[static_cast<std::size_t>(std::clamp(row.depth, 0, kMonthStep))];
    const float m = m_minTickSpacing + 5;
    // The distance between ticks of this row's depth. With minute ticks 20 px apart, five-minute
    // ticks are 100 px apart; m is then 17, so they get height 7 and the plain minute ticks 5.
    const float px = static_cast<float>(interval) / static_cast<float>(m_tickInterval) * m_tickSpacing;
    const bool ownInterval = row.depth == m_tickIntervalIndex;
    switch (m_tickIntervalIndex) {
    case kMonthStep:
        return 8;
    case 11: // 12 h
        if (m_tickSpacing < m && ownInterval) {
            return 0;
        }
        return px < 16 * m ? 7 : 8;
    case kOneDay:
        // The first of a month keeps its full height even where the other days are too tight to be
        // drawn.
        return localTime(row.time).date().day() != 1 && ownInterval && m_tickSpacing < m ? 0 : 8;
    default:
        if (m_tickSpacing < m && ownInterval) {
            return 0;
        }
        if (px < 2 * m) {
            return 5;
        }
        return px < 16 * m ? 7 : 8;
    }
}

QString TimeAreaModel::timeText(const TimeAreaData& row) const {
    const qint64 interval = kTickIntervals[static_cast<std::size_t>(std::clamp(row.depth, 0, kMonthStep))];
    const float m = m_minTickSpacing + 5;
    const float px = static_cast<float>(interval) / static_cast<float>(m_tickInterval) * m_tickSpacing;
    const QDateTime t = localTime(row.time);
    if (m_tickIntervalIndex == kMonthStep || (m_tickIntervalIndex == kOneDay && t.date().day() == 1)) {
        return QLocaleManager::Instance()->getMonth(t);
    }
    if (m_tickIntervalIndex == kOneDay) {
        return row.depth == m_tickIntervalIndex && px < 2 * m ? QString() : t.toString("dd");
    }
    // A text needs twice the room of m: at 20 px per minute and m = 17, minute ticks stay blank
    // and five-minute ticks are labelled.
    if (px < 2 * m) {
        return {};
    }
    // The tick's own interval: on a ruler of seconds, a tick on a full minute names the minute.
    return interval >= kMinute ? t.toString("hh:mm") : QString::number(t.time().second()) + "s";
}

void TimeAreaModel::insert(int row, const TimeAreaData& data) {
    // A row equal to the size is valid and adds at the end, which append relies on.
    if (row < 0 || row > m_rows.size()) {
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, data);
    endInsertRows();
}

void TimeAreaModel::append(const TimeAreaData& data) { insert(m_rows.size(), data); }

void TimeAreaModel::remove(int row) {
    if (row < 0 || row >= m_rows.size()) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.remove(row);
    endRemoveRows();
}

void TimeAreaModel::clear() {
    if (m_rows.isEmpty()) {
        return;
    }
    beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
    m_rows.clear();
    endRemoveRows();
}
