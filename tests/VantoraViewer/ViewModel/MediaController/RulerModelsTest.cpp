/*
 * Checks the two models that draw the time ruler: the ticks with their labels, and the date
 * segments. Each test passes a range in milliseconds and a width in pixels, then reads the rows
 * the model has built. The tables fix which tick interval or date level a range and width lead to,
 * and the remaining tests follow single rows. Expected times are compared as local clock times, so
 * that ticks and segments are held to local hours, midnights and months even where a day has 23 or
 * 25 hours.
 */
#include "MediaControlTestSupport.h"

#include "QLocaleManager.h"
#include "ViewModel/MediaController/DateAreaModel.h"
#include "ViewModel/MediaController/TimeAreaModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <numeric>

namespace Vantora::Test::MediaController {
namespace {

constexpr qint64 kMinute = 60000;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

QDateTime At(qulonglong ms) { return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms)); }

class RulerTest : public ::testing::Test {
protected:
    // The expected labels, such as "Feb", are English, so the locale is set before a test fills
    // the models.
    void SetUp() override { QLocaleManager::Instance()->setLocale("English"); }
    TimeAreaModel ticks;
    DateAreaModel dates;
    // The testers watch the models declared above them, so they must stay below: members are built
    // in this order and destroyed in reverse. A model that breaks the rules of QAbstractItemModel
    // ends the run at once.
    QAbstractItemModelTester tickTester{&ticks, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester dateTester{&dates, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

struct IntervalCase {
    const char* name;
    double range; // ms
    float width;
    int index;
    float minTickSpacing;
};

class TickIntervalTest : public RulerTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(TickIntervalTest, ChoosesTheFinestIntervalWithRoomForItsTicks) {
    const IntervalCase& c = GetParam();
    const qulonglong start = static_cast<qulonglong>(Local(2026, 5, 4, 10));
    ticks.refreshTimeDataList(start, start + static_cast<qulonglong>(c.range), c.width);
    EXPECT_EQ(ticks.tickIntervalIndex(), c.index);
    EXPECT_FLOAT_EQ(ticks.minTickSpacing(), c.minTickSpacing);
}

// The pixels of a tick are interval * width / range. One minute in an hour on 1000 pixels has
// 60000 * 1000 / 3600000 = 16.7, more than the required 12, so index 4 is chosen. A day of 7
// pixels misses 12 but passes with the spacing halved to 6; a day of 5 pixels misses that as well,
// and the month step follows with the spacing back at 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, TickIntervalTest,
    ::testing::Values(IntervalCase{"OneMinuteAtSixteenPixels", kHour, 1000, 4, 12},
                      // 1 minute would span exactly 12 px, which is not more than the least spacing.
                      IntervalCase{"TwelvePixelsIsNotEnough", kHour, 720, 5, 12},
                      IntervalCase{"WideControlRaisesTheSpacing", kHour, 2000, 4, 20},
                      IntervalCase{"OneDayAtSevenPixelsHalvesTheSpacing", 86400000.0 * 1000 / 7, 1000, 12, 6},
                      IntervalCase{"MonthStepBelowHalfTheSpacing", 86400000.0 * 1000 / 5, 1000, 13, 12},
                      IntervalCase{"OneSecondAtSixteenPixels", 60000, 1000, 0, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulerTest, OneHourOnAThousandPixelsTicksEveryMinuteWithDepthsAndLabels) {
    // Starting at 10:00:30 keeps both edges half a minute away from a tick, so the 60 rows run
    // from 10:01 to 11:00.
    const qulonglong start = static_cast<qulonglong>(Local(2026, 5, 4, 10, 0, 30));
    ticks.refreshTimeDataList(start, start + kHour, 1000);
    ASSERT_EQ(ticks.rowCount(), 60);
    const auto& rows = ticks.rows();
    EXPECT_EQ(At(rows[0].time).time(), QTime(10, 1));
    float sum = 0;
    for (const auto& row : rows) {
        sum += row.rectWidth;
    }
    // The outer ticks stand about 8 pixels inside the edges, so the widths together must stay
    // below that of the whole control.
    EXPECT_LT(sum, 1000.0f);
    struct Expected {
        QTime at;
        int depth;
        int lineHeight;
        const char* text;
    };
    // The depth is the index of the coarsest interval that falls on the tick. 10:10 is a multiple
    // of one, five and ten minutes but not of thirty, so it gets 6, while 10:01 stays at 4, the
    // index of the interval itself, and has neither line height nor text.
    for (const Expected& e : {Expected{QTime(10, 1), 4, 0, ""}, Expected{QTime(10, 5), 5, 7, "10:05"},
                              Expected{QTime(10, 10), 6, 7, "10:10"}, Expected{QTime(10, 30), 7, 8, "10:30"},
                              Expected{QTime(11, 0), 8, 8, "11:00"}}) {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const TimeAreaData& r) {
            return At(r.time).time() == e.at;
        });
        ASSERT_NE(found, rows.end()) << e.at.toString().toStdString();
        // The position in rows() is also the model's row, which lets a row found by its time be
        // read through the roles.
        const QModelIndex index = ticks.index(static_cast<int>(found - rows.begin()));
        EXPECT_EQ(found->depth, e.depth) << e.at.toString().toStdString();
        EXPECT_EQ(ticks.data(index, TimeAreaModel::LineHeightRole).toInt(), e.lineHeight);
        EXPECT_EQ(ticks.data(index, TimeAreaModel::TimeTextRole).toString(), e.text);
    }
    EXPECT_FALSE(ticks.data(ticks.index(0), Qt::DisplayRole).isValid());
}

// Half an hour on 1280 pixels ticks every 30 seconds: a tick on a full minute is labelled with
// its clock time, the tick between two minutes has no room for a label.
TEST_F(RulerTest, ASecondsRulerNamesItsFullMinutesByTheClock) {
    const qulonglong start = static_cast<qulonglong>(Local(2026, 5, 4, 17, 0, 10));
    // Thirty seconds take 30000 * 1280 / 1800000 = 21.3 pixels here.
    ticks.refreshTimeDataList(start, start + 30 * kMinute, 1280);
    ASSERT_EQ(ticks.tickInterval(), 30000);
    const auto& rows = ticks.rows();
    const std::pair<QTime, const char*> expected[] = {
        {QTime(17, 0, 30), ""}, {QTime(17, 1), "17:01"}, {QTime(17, 5), "17:05"}, {QTime(17, 10, 30), ""}};
    for (const auto& [at, text] : expected) {
        // The capture makes a copy under the same name because a lambda could not capture a
        // structured binding directly before C++20.
        const auto found = std::find_if(rows.begin(), rows.end(), [at = at](const TimeAreaData& r) {
            return At(r.time).time() == at;
        });
        ASSERT_NE(found, rows.end()) << at.toString().toStdString();
        EXPECT_EQ(ticks.data(ticks.index(static_cast<int>(found - rows.begin())), TimeAreaModel::TimeTextRole).toString(),
                  QString::fromLatin1(text))
            << at.toString().toStdString();
    }
}

TEST_F(RulerTest, ThreeHourTicksStayOnLocalHoursAcrossADaylightSavingChange) {
    // Berlin's clocks go from 02:00 to 03:00 on 29 March 2026 and back from 03:00 to 02:00 on
    // 25 October 2026.
    for (const auto& [from, to] : {std::pair{Local(2026, 3, 28, 12), Local(2026, 3, 30)},
                                   std::pair{Local(2026, 10, 24, 12), Local(2026, 10, 26)}}) {
        const qulonglong start = static_cast<qulonglong>(from);
        const qulonglong end = static_cast<qulonglong>(to);
        // The ranges last 35 and 37 real hours, which gives three hours about 26 and 24 pixels.
        ticks.refreshTimeDataList(start, end, 300);
        ASSERT_EQ(ticks.tickInterval(), 3 * kHour);
        ASSERT_GT(ticks.rowCount(), 8);
        for (const auto& row : ticks.rows()) {
            // Adding three real hours to each tick would fail here: from midnight on 29 March it
            // leads to 04:00, and on 25 October to 02:00. The step has to follow the local clock.
            EXPECT_EQ(At(row.time).time().hour() % 3, 0) << At(row.time).toString(Qt::ISODate).toStdString();
            EXPECT_EQ(At(row.time).time().minute(), 0);
        }
        // Moving the range by a little keeps the interval and one hidden tick beyond each edge.
        ticks.updateTimeDataList(start + 20 * kMinute, end + 20 * kMinute, 300);
        const auto& rows = ticks.rows();
        // The comparison allows a tick exactly on the edge. With the first range moved to 12:20, a
        // tick at 12:00 meets it; the width of 0 keeps such an outer tick from taking up space.
        EXPECT_LE(rows.first().time, start + 20 * kMinute);
        EXPECT_EQ(rows.first().rectWidth, 0.0f);
        EXPECT_GE(rows.last().time, end + 20 * kMinute);
        EXPECT_EQ(rows.last().rectWidth, 0.0f);
        for (const auto& row : rows) {
            EXPECT_EQ(At(row.time).time().hour() % 3, 0);
        }
    }
}

TEST_F(RulerTest, MonthStepStartsOnTheFirstOfAMonthAndNamesEveryMonth) {
    const qulonglong start = static_cast<qulonglong>(Local(2026, 1, 15, 7));
    // A day gets 2.5 pixels, less than half the least spacing, so the model turns to months. The
    // range begins on 15 January, which makes 1 February its first tick, and it reaches into
    // February 2027.
    ticks.refreshTimeDataList(start, start + 400 * kDay, 1000);
    ASSERT_EQ(ticks.tickIntervalIndex(), TimeAreaModel::kMonthStep);
    ASSERT_GE(ticks.rowCount(), 12);
    EXPECT_EQ(At(ticks.rows()[0].time), QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    EXPECT_EQ(ticks.data(ticks.index(0), TimeAreaModel::TimeTextRole).toString(), "Feb");
    EXPECT_EQ(At(ticks.rows()[1].time), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    for (int i = 0; i < ticks.rowCount(); ++i) {
        EXPECT_EQ(ticks.rows()[i].depth, TimeAreaModel::kMonthStep);
        EXPECT_FALSE(ticks.data(ticks.index(i), TimeAreaModel::TimeTextRole).toString().isEmpty());
    }
}

struct LevelCase {
    const char* name;
    qint64 range;
    int level;
};

class DateLevelTest : public RulerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(DateLevelTest, LevelFollowsTheRangeAtInclusiveThresholds) {
    // The start at 10:07 lies inside a segment at the day and hour levels, so the left edge has to
    // cut one.
    const qulonglong start = static_cast<qulonglong>(Local(2026, 5, 4, 10, 7));
    dates.refreshDateDataList(start, start + static_cast<qulonglong>(GetParam().range), 1000);
    EXPECT_EQ(dates.dateLevel(), GetParam().level);
    float sum = 0;
    for (const auto& row : dates.rows()) {
        sum += row.width;
    }
    EXPECT_FLOAT_EQ(sum, 1000.0f);
    // Only the widths are cut to the control: the outer segments keep their full times, which may
    // reach beyond the range on both sides.
    EXPECT_EQ(dates.rows().first().startTime <= start, true);
    EXPECT_GE(dates.rows().last().endTime, start + static_cast<qulonglong>(GetParam().range));
}

// Each threshold belongs to the level with the longer range: exactly 62 days is level 0, and one
// millisecond less is level 1. The same pairs guard 20 days, 2 days and 8 minutes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateLevelTest,
    ::testing::Values(LevelCase{"SixtyTwoDays", 62 * kDay, 0}, LevelCase{"JustUnderSixtyTwoDays", 62 * kDay - 1, 1},
                      LevelCase{"TwentyDays", 20 * kDay, 1}, LevelCase{"JustUnderTwentyDays", 20 * kDay - 1, 2},
                      LevelCase{"SixDays", 6 * kDay, 2}, LevelCase{"TwoDays", 2 * kDay, 3},
                      LevelCase{"JustUnderTwoDays", 2 * kDay - 1, 4}, LevelCase{"SixteenHours", 16 * kHour, 4},
                      LevelCase{"SixHours", 6 * kHour, 5}, LevelCase{"TwoHours", 2 * kHour, 6},
                      LevelCase{"HalfAnHour", 30 * kMinute, 7}, LevelCase{"EightMinutes", 8 * kMinute, 8},
                      LevelCase{"JustUnderEightMinutes", 8 * kMinute - 1, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulerTest, DateSegmentsFallOnLocalBoundaries) {
    // Level 1 from the 5th: the first segment runs to the 11th, cut at the left edge.
    const qulonglong fifth = static_cast<qulonglong>(Local(2026, 5, 5, 9));
    dates.refreshDateDataList(fifth, fifth + 30 * kDay, 1000);
    ASSERT_EQ(dates.dateLevel(), 1);
    EXPECT_EQ(At(dates.rows()[0].startTime), QDateTime(QDate(2026, 5, 5), QTime(0, 0)));
    EXPECT_EQ(At(dates.rows()[0].endTime), QDateTime(QDate(2026, 5, 11), QTime(0, 0)));
    // The next boundary is the 21st, so the segments follow fixed days of the month and do not
    // count ten days from the start of the range.
    EXPECT_EQ(At(dates.rows()[1].endTime), QDateTime(QDate(2026, 5, 21), QTime(0, 0)));
    EXPECT_EQ(dates.rows()[0].dateText, QLocaleManager::Instance()->getDate(At(fifth)));
    EXPECT_TRUE(dates.rows()[0].timeText.isEmpty());

    // Level 3 over the spring change: the 29th is a 23-hour day between two local midnights.
    const qulonglong spring = static_cast<qulonglong>(Local(2026, 3, 28, 6));
    dates.refreshDateDataList(spring, spring + 3 * kDay, 900);
    ASSERT_EQ(dates.dateLevel(), 3);
    // Row 0 holds the 28th, on which the range begins, so row 1 is the short day.
    const auto& day = dates.rows()[1];
    EXPECT_EQ(At(day.startTime), QDateTime(QDate(2026, 3, 29), QTime(0, 0)));
    EXPECT_EQ(day.endTime - day.startTime, static_cast<qulonglong>(23 * kHour));
    // 29 March is day 88, and 2026 + 88 is even. With the year added, the shading also alternates
    // over the end of a 365-day year: 2026 + 365 is odd and 2027 + 1 is even.
    EXPECT_EQ(day.evenNumberStyle, (2026 + QDate(2026, 3, 29).dayOfYear()) % 2 == 0);

    // Level 6 names the clock time and marks even hours.
    const qulonglong hours = static_cast<qulonglong>(Local(2026, 5, 5, 9, 40));
    dates.refreshDateDataList(hours, hours + 3 * kHour, 600);
    ASSERT_EQ(dates.dateLevel(), 6);
    // Row 0 is the hour from 9:00, cut at 9:40, so rows 1 and 2 begin at 10:00 and 11:00.
    EXPECT_EQ(dates.rows()[1].timeText, "10:00");
    EXPECT_TRUE(dates.rows()[1].evenNumberStyle);
    EXPECT_FALSE(dates.rows()[2].evenNumberStyle);

    // Without a width the date model drops its rows, while the tick model may keep some as long as
    // they take no space.
    dates.refreshDateDataList(hours, hours + 3 * kHour, 0);
    EXPECT_EQ(dates.rowCount(), 0);
    ticks.refreshTimeDataList(hours, hours + 3 * kHour, 0);
    for (const auto& row : ticks.rows()) {
        EXPECT_EQ(row.rectWidth, 0.0f);
    }
}

} // namespace
} // namespace Vantora::Test::MediaController
