/*
 * Checks three models behind the playback panel: the speed lists, the calendar of recorded hours
 * and the record type filter. Device capabilities arrive through the scripted bridge, while
 * channel selections and timelines are passed on by emitting the signals of a MediaControlModel to
 * which the model under test is connected. Signal spies count the reactions, so a repeated or
 * irrelevant input can be told from a real change. The speed model and the filter keep state
 * between calls, so the order of the steps in those tests matters.
 */
#include "MediaControlTestSupport.h"

#include "ModelTestSupport.h"
#include "ScriptedBridge.h"
#include "ViewModel/MediaController/CalendarTimelineModel.h"
#include "ViewModel/MediaController/MediaControlModel.h"
#include "ViewModel/MediaController/PlaybackSpeedModel.h"
#include "ViewModel/MediaController/RecordTypeFilterViewModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Vantora::Test::MediaController {
namespace {

constexpr std::int64_t kMinute = 60000;

// The fastest speed comes first, and both lists put the same magnitude at the same index: x1 is at
// 8 in each. The leading space takes the place of the minus sign.
const QStringList kForward = {" x256", " x128", " x64", " x32", " x16",  " x8",
                              " x4",   " x2",   " x1",  " x1/2", " x1/4", " x1/8"};
const QStringList kBackward = {"-x256", "-x128", "-x64", "-x32", "-x16",  "-x8",
                               "-x4",   "-x2",   "-x1",  "-x1/2", "-x1/4", "-x1/8"};

// "d1" announces the given speeds and recording types; "d2" is not known at all.
void SendSpeedsAndTypes(const std::vector<float>& speeds, const std::vector<std::int32_t>& types) {
    auto info = std::make_shared<Core::FullInfoEvent>();
    AddDevice(*info, "d1", "127.0.0.1", Device::Connected, {{"1", "Gate"}});
    info->devices["d1"].deviceCapabilities.playbackSpeeds = speeds;
    info->devices["d1"].deviceCapabilities.recordingTypes = types;
    ScriptedBridge::Send(info);
}

TEST(SpeedTexts, ConvertBothWays) {
    struct Case {
        float speed;
        const char* text;
    };
    // The fractions 0.5, 0.25 and 0.125 are written as 1/2, 1/4 and 1/8, whereas 1.5 stays a
    // decimal. Zero takes the space of the forward texts.
    for (const Case& c : {Case{2, " x2"}, Case{-4, "-x4"}, Case{0.5f, " x1/2"}, Case{-0.25f, "-x1/4"},
                          Case{0.125f, " x1/8"}, Case{1.5f, " x1.5"}, Case{0, " x0"}, Case{256, " x256"}}) {
        EXPECT_EQ(PlaybackSpeedModel::convertSpeedToString(c.speed), c.text) << c.speed;
    }
    PlaybackSpeedModel model;
    EXPECT_EQ(model.getSupportedPlaybackSpeeds(true), kForward);
    // Index and speed refer to the list asked for last, here the forward one: x1 is entry 8 and
    // entry 4 is x16. A speed outside the list gives -1. Index 12 is one past the twelve entries
    // and gives 0, as a negative index does.
    EXPECT_EQ(model.speedToIndex(1), 8);
    EXPECT_EQ(model.speedToIndex(3), -1);
    EXPECT_EQ(model.indexToSpeed(4), 16.0f);
    EXPECT_EQ(model.indexToSpeed(12), 0.0f);
    EXPECT_EQ(model.indexToSpeed(-1), 0.0f);
    // Asking for the backward list also switches what the index conversions use, so this call must
    // come before the two checks below: entry 10 is now -x1/4 and -0.125 is found at 11.
    EXPECT_EQ(model.getSupportedPlaybackSpeeds(false), kBackward);
    EXPECT_EQ(model.indexToSpeed(10), -0.25f);
    EXPECT_EQ(model.speedToIndex(-0.125f), 11);
}

TEST(PlaybackSpeedModelTest, FollowsTheRecordersSpeedsAndTheFixedListsForAnUnknownDevice) {
    // The speeds are announced in ascending order with both signs mixed; the model splits them by
    // sign and lists the largest magnitude first.
    SendSpeedsAndTypes({-8, -4, -2, -1, 1, 2, 4, 8}, {});
    MediaControlModel timeline;
    PlaybackSpeedModel model;
    model.connectMediaControlModelSignals(&timeline);
    QSignalSpy selected(&model, &PlaybackSpeedModel::selectedDeviceChanged);

    emit timeline.selectedChannelChanged("d1", "1");
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(model.maximumBackwardSpeed(), -8.0f);
    EXPECT_EQ(model.maximumForwardSpeed(), 8.0f);
    EXPECT_EQ(model.getSupportedPlaybackSpeeds(true), (QStringList{" x8", " x4", " x2", " x1"}));
    EXPECT_EQ(model.speedToIndex(2), 2);
    EXPECT_EQ(model.getSupportedPlaybackSpeeds(false), (QStringList{"-x8", "-x4", "-x2", "-x1"}));
    EXPECT_EQ(model.indexToSpeed(1), -4.0f);

    emit timeline.selectedChannelChanged("d1", "2"); // the same device: nothing changes
    EXPECT_EQ(selected.count(), 1);

    // A device the cache does not know must not keep the previous recorder's speeds.
    emit timeline.selectedChannelChanged("d2", "1");
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(model.maximumBackwardSpeed(), -256.0f);
    EXPECT_EQ(model.maximumForwardSpeed(), 256.0f);
    EXPECT_EQ(model.getSupportedPlaybackSpeeds(true), kForward);
    EXPECT_EQ(model.getSupportedPlaybackSpeeds(false), kBackward);

    // A known device without speeds differs from an unknown one: its limits fall to -1 and 1 and
    // its list is empty. The selection stands on "d2" here, so choosing "d1" again is a change of
    // device and takes up the new capabilities.
    SendSpeedsAndTypes({}, {});
    emit timeline.selectedChannelChanged("d1", "1");
    EXPECT_EQ(model.maximumBackwardSpeed(), -1.0f);
    EXPECT_EQ(model.maximumForwardSpeed(), 1.0f);
    EXPECT_TRUE(model.getSupportedPlaybackSpeeds(true).isEmpty());
}

TEST(CalendarTimelineModelTest, MarksLocalHoursOfTheBlocks) {
    MediaControlModel timeline;
    CalendarTimelineModel model;
    model.connectMediaControlModelSignals(&timeline);
    QSignalSpy flag(&model, &CalendarTimelineModel::refreshFlagChanged);
    QSignalSpy updated(&model, &CalendarTimelineModel::timelineUpdated);
    // The three blocks are edge cases: one ends exactly on a full hour, one crosses midnight, and
    // one has no length because its start equals its end.
    const Blocks blocks = MakeBlocks({{Local(2026, 5, 4, 10, 59), Local(2026, 5, 4, 11)},
                                      {Local(2026, 5, 4, 23, 30), Local(2026, 5, 5, 0, 30)},
                                      {Local(2026, 5, 7, 8), Local(2026, 5, 7, 8)}});
    emit timeline.selectedTimelineUpdated(ChannelTimelineList(blocks.begin(), blocks.end()));
    EXPECT_EQ(updated.count(), 1);
    ASSERT_EQ(flag.count(), 1);
    EXPECT_TRUE(flag.at(0).at(0).toBool());

    struct Case {
        QDateTime at;
        bool recorded;
    };
    // An hour counts as recorded if a block covers part of it, so 10:00 is true for a block that
    // starts at 10:59. The end is exclusive, so 11:00 is false. The block over midnight marks hour
    // 23 of the 4th and hour 0 of the 5th, and the block without length marks nothing.
    for (const Case& c : {Case{QDateTime(QDate(2026, 5, 4), QTime(10, 0)), true},
                          Case{QDateTime(QDate(2026, 5, 4), QTime(11, 0)), false},
                          Case{QDateTime(QDate(2026, 5, 4), QTime(23, 45)), true},
                          Case{QDateTime(QDate(2026, 5, 5), QTime(0, 10)), true},
                          Case{QDateTime(QDate(2026, 5, 5), QTime(1, 0)), false},
                          Case{QDateTime(QDate(2026, 5, 7), QTime(8, 0)), false}}) {
        EXPECT_EQ(model.hasRecordForTime(c.at), c.recorded) << c.at.toString(Qt::ISODate).toStdString();
    }
    EXPECT_TRUE(model.hasRecordForDate(QDate(2026, 5, 5)));
    EXPECT_FALSE(model.hasRecordForDate(QDate(2026, 5, 7)));

    // An empty list must wipe the marks of the previous timeline and still announce the update,
    // with the flag now false.
    emit timeline.selectedTimelineUpdated({});
    EXPECT_FALSE(model.hasRecordForDate(QDate(2026, 5, 4)));
    EXPECT_EQ(updated.count(), 2);
    EXPECT_FALSE(flag.at(1).at(0).toBool());
}

TEST(CalendarTimelineModelTest, DayLimitsAreLocalMidnightsAcrossADaylightSavingChange) {
    CalendarTimelineModel model;
    struct Case {
        QDate day;
        qint64 hours;
    };
    // In Berlin the clocks go forward on 29 March 2026 and back on 25 October, so these days last
    // 23 and 25 hours. Adding a fixed 24 hours to midnight would miss the end of the first by an
    // hour.
    for (const Case& c : {Case{QDate(2026, 3, 29), 23}, Case{QDate(2026, 10, 25), 25}, Case{QDate(2026, 5, 4), 24}}) {
        const QDateTime noon(c.day, QTime(12, 0));
        EXPECT_EQ(model.getDayStartTimeMsec(noon),
                  static_cast<qulonglong>(Local(c.day.year(), c.day.month(), c.day.day())));
        EXPECT_EQ(model.getDayEndTimeMsec(noon) - model.getDayStartTimeMsec(noon),
                  static_cast<qulonglong>(c.hours * 60 * kMinute));
        EXPECT_EQ(model.getTimeMsec(noon), static_cast<qulonglong>(noon.toMSecsSinceEpoch()));
    }
}

TEST(CalendarTimelineModelTest, SelectionDatesChangeOnlyByDay) {
    CalendarTimelineModel model;
    // The initial date is local midnight of 1 January 1970, not the epoch itself; in Berlin that
    // is 3600000 ms before it.
    EXPECT_EQ(model.selectionStartDate(), QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
    QSignalSpy start(&model, &CalendarTimelineModel::selectionStartDateChanged);
    QSignalSpy end(&model, &CalendarTimelineModel::selectionEndDateChanged);
    const QDateTime morning(QDate(2026, 5, 4), QTime(9, 0));
    model.setSelectionStartDate(morning);
    // A second time on the same day is dropped altogether: no signal comes, and the stored value
    // stays at 9:00 instead of moving to 18:00.
    model.setSelectionStartDate(QDateTime(QDate(2026, 5, 4), QTime(18, 0)));
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(model.selectionStartDate(), morning);
    // The first write goes through the property name, which covers the property's declaration as
    // well as the setter.
    model.setProperty("selectionEndDate", QDateTime(QDate(2026, 5, 9), QTime(0, 0)));
    model.setSelectionEndDate(QDateTime(QDate(2026, 5, 9), QTime(3, 0)));
    EXPECT_EQ(end.count(), 1);
    EXPECT_EQ(model.selectionEndDate().date(), QDate(2026, 5, 9));
}

TEST(RecordTypeFilterViewModelTest, RowsFollowTheDeviceAndTheMaskKeepsItsArithmetic) {
    // The zero type gets no row, so five types make four rows: 1, 16, 1024 and 12. The last is one
    // row that stands for two bits.
    SendSpeedsAndTypes({}, {1, 0, 16, 1024, 4 | 8});
    RecordTypeFilterViewModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The mask has each bit set except 16, so row 1 starts unchecked and the others checked.
    model.reloadRecordTypeFilter("d1", ~16u);
    ASSERT_EQ(model.rowCount(), 4);
    const auto type = [&](int row) {
        return model.data(model.index(row), RecordTypeFilterViewModel::RecordTypeRole).toInt();
    };
    const auto checked = [&](int row) {
        return model.data(model.index(row), RecordTypeFilterViewModel::CheckedRole).toBool();
    };
    EXPECT_EQ(type(0), 1);
    EXPECT_EQ(type(1), 16);
    EXPECT_FALSE(checked(1));
    EXPECT_TRUE(checked(0));
    EXPECT_EQ(model.roleNames().value(256), "recordType");
    EXPECT_EQ(model.roleNames().value(257), "checked");

    struct Step {
        int row;
        bool checked;
        uint mask;
    };
    // The steps build on each other. The first result still holds bit 16 although the reload was
    // given ~16u, so the saved mask starts from all ones and not from the reload's argument. Row 7
    // does not exist and leaves the mask alone. Clearing row 1 after row 3 gives 4294967267,
    // without 12 and 16, and checking both again brings back all ones.
    for (const Step& s : {Step{0, false, 4294967294u}, Step{0, true, 4294967295u}, Step{3, false, ~12u},
                          Step{7, true, ~12u}, Step{1, false, ~12u & ~16u}, Step{3, true, ~16u},
                          Step{1, true, 4294967295u}}) {
        EXPECT_EQ(model.saveRecordTypeFilter(s.row, s.checked), s.mask) << s.row << " " << s.checked;
    }
    // Clearing a row whose bits are already cleared leaves the mask as it is.
    RecordTypeFilterViewModel partial;
    // Reloading with 0 does not make the saved mask 0 either: the first save gives all ones
    // without 12, which is 4294967283.
    partial.reloadRecordTypeFilter("d1", 0);
    EXPECT_EQ(partial.saveRecordTypeFilter(3, false), 4294967295u & ~12u);
    EXPECT_EQ(partial.saveRecordTypeFilter(3, false), 4294967295u & ~12u);

    model.reloadRecordTypeFilter("d2", 0xFFFFFFFFu);
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
} // namespace Vantora::Test::MediaController
