/*
 * Cuts a visible time range into labelled segments for a strip of the control's width.
 * refreshDateDataList clears the rows, picks a level from the length of the range and walks from a
 * rounded-down local start to the range's end; makeRow fills each segment and addDateTime finds
 * where the next begins. Both read m_dateLevel, so the level must be set before the walk. Level 0
 * steps by months, 1 to 3 by days, 4 to 6 by hours and 7 to 9 by minutes.
 */
#include "DateAreaModel.h"

#include "QLocaleManager.h"

#include <array>

namespace {

constexpr qint64 kMinute = 60000;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

// The least range of each level, coarsest first; below the last, level 9.
constexpr std::array<qint64, 9> kLevelFloors = {62 * kDay, 20 * kDay, 6 * kDay,       2 * kDay,  16 * kHour,
                                                6 * kHour, 2 * kHour, 30 * kMinute, 8 * kMinute};

} // namespace

DateAreaModel::DateAreaModel(QObject* parent) : QAbstractListModel(parent) {}

int DateAreaModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.size(); }

QVariant DateAreaModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size()) {
        return {};
    }
    const DateAreaData& row = m_rows[index.row()];
    switch (role) {
    case WidthRole:
        return row.width;
    case DateTextRole:
        return row.dateText;
    case TimeTextRole:
        return row.timeText;
    case EvenNumberStyleRole:
        return row.evenNumberStyle;
    case StartTimeRole:
        return QVariant::fromValue(row.startTime);
    case EndTimeRole:
        return QVariant::fromValue(row.endTime);
    default:
        return {};
    }
}

QHash<int, QByteArray> DateAreaModel::roleNames() const {
    return {{WidthRole, "width"},         {DateTextRole, "dateText"},   {TimeTextRole, "timeText"},
            {EvenNumberStyleRole, "evenNumberStyle"}, {StartTimeRole, "startTime"}, {EndTimeRole, "endTime"}};
}

int DateAreaModel::levelFor(qulonglong range) {
    // The first floor the range reaches wins, so the floors must stay in descending order. One day
    // misses 62, 20, 6 and 2 days but reaches 16 hours, which gives level 4.
    for (std::size_t level = 0; level < kLevelFloors.size(); ++level) {
        if (range >= static_cast<qulonglong>(kLevelFloors[level])) {
            return static_cast<int>(level);
        }
    }
    return 9;
}

bool DateAreaModel::onBoundary(const QDateTime& t) const {
    const int day = t.date().day();
    const int hour = t.time().hour();
    const int minute = t.time().minute();
    switch (m_dateLevel) {
    case 1:
        return day == 1 || day == 11 || day == 21;
    case 2:
        // Days 1, 4, 7 and so on up to 28. Day 31 would also leave remainder 1, so the limit keeps
        // it out and the month's last segment runs from the 28th to the next 1st.
        return day <= 28 && day % 3 == 1;
    case 4:
        return hour % 8 == 0;
    case 5:
        return hour % 3 == 0;
    case 7:
        return minute % 15 == 0;
    case 8:
        return minute % 4 == 0;
    default:
        return true;
    }
}

QDateTime DateAreaModel::addDateTime(const QDateTime& t) const {
    switch (m_dateLevel) {
    case 0:
        return t.addMonths(1);
    case 1:
    case 2: {
        // Whole calendar days keep the local midnight across a clock change, where adding 24 hours
        // would not. From the 5th on level 2 the search stops at the 7th.
        QDateTime next = t.addDays(1);
        while (!onBoundary(next)) {
            next = next.addDays(1);
        }
        return next;
    }
    case 3:
        return t.addDays(1);
    case 4:
    case 5:
    case 6: {
        QDateTime next = t.addSecs(3600);
        while (!onBoundary(next)) {
            next = next.addSecs(3600);
        }
        return next;
    }
    default: {
        QDateTime next = t.addSecs(60);
        while (!onBoundary(next)) {
            next = next.addSecs(60);
        }
        return next;
    }
    }
}

DateAreaData DateAreaModel::makeRow(const QDateTime& t) const {
    DateAreaData row;
    QLocaleManager* locale = QLocaleManager::Instance();
    row.dateText = m_dateLevel == 0 ? locale->getYearMonth(t) : locale->getDate(t);
    if (m_dateLevel >= 4) {
        row.timeText = t.toString("hh:mm");
    }
    switch (m_dateLevel) {
    case 0:
        row.evenNumberStyle = t.date().month() % 2 == 0;
        break;
    case 3:
        // With the year added, the parity also alternates past the end of a 365-day year: day 365
        // of 2023 gives 2388, day 1 of 2024 gives 2025.
        row.evenNumberStyle = (t.date().year() + t.date().dayOfYear()) % 2 == 0;
        break;
    case 6:
        row.evenNumberStyle = t.time().hour() % 2 == 0;
        break;
    case 9:
        row.evenNumberStyle = t.time().minute() % 2 == 0;
        break;
    default:
        break;
    }
    row.startTime = static_cast<qulonglong>(t.toMSecsSinceEpoch());
    return row;
}

void DateAreaModel::refreshDateDataList(qulonglong visibleStartTime, qulonglong visibleEndTime, float controlWidth) {
    clear();
    const qulonglong range = visibleEndTime - visibleStartTime;
    m_dateLevel = levelFor(range);

    QDateTime t = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(visibleStartTime));
    // Rounding goes down to the unit and not to the level's boundary, so a level 4 range from
    // 10:37 opens with a segment of 10:00 to 16:00.
    if (m_dateLevel == 0) {
        t = QDateTime(QDate(t.date().year(), t.date().month(), 1), QTime(0, 0));
    } else if (m_dateLevel <= 3) {
        t = QDateTime(t.date(), QTime(0, 0));
    } else if (m_dateLevel <= 6) {
        t = QDateTime(t.date(), QTime(t.time().hour(), 0));
    } else {
        t = QDateTime(t.date(), QTime(t.time().hour(), t.time().minute()));
    }
    QVector<DateAreaData> rows;
    // A zero width or range leaves nothing to scale by, so the strip then stays empty.
    if (controlWidth > 0 && range > 0) {
        float previous = 0;
        float x = 0;
        do {
            DateAreaData row = makeRow(t);
            t = addDateTime(t);
            row.endTime = static_cast<qulonglong>(t.toMSecsSinceEpoch());
            // x is the segment's right edge in pixels, so the first width covers just the part
            // after visibleStartTime. For 24 hours from 10:37 in 720 px, the first edge at 16:00
            // is 323 of 1440 minutes, or 161.5 px. The segment that reaches the range's end gets
            // the full width exactly, which ends the loop.
            x = row.endTime >= visibleEndTime
                    ? controlWidth
                    : static_cast<float>(row.endTime - visibleStartTime) / static_cast<float>(range) * controlWidth;
            row.width = x - previous;
            previous = x;
            rows.append(row);
        } while (x < controlWidth);
    }
    if (!rows.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, rows.size() - 1);
        m_rows = std::move(rows);
        endInsertRows();
    }
}

void DateAreaModel::insert(int row, const DateAreaData& data) {
    if (row < 0 || row > m_rows.size()) {
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, data);
    endInsertRows();
}

void DateAreaModel::append(const DateAreaData& data) { insert(m_rows.size(), data); }

void DateAreaModel::remove(int row) {
    if (row < 0 || row >= m_rows.size()) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.remove(row);
    endRemoveRows();
}

void DateAreaModel::clear() {
    // With no rows, the call below would announce the removal of rows 0 to -1, which is no valid
    // range.
    if (m_rows.isEmpty()) {
        return;
    }
    beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
    m_rows.clear();
    endRemoveRows();
}
