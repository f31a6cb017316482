// The event list of the right panel over the bridge on the scripted service: where rows land
// (a full list, the priority block, unplayed alarms), rows of channels not cached, renamed
// channels, the type filter and the row limit the local settings give.
#include "PanelTestSupport.h"

#include "Model/EventListFilterProxyModel.h"
#include "Model/EventListModel.h"
#include "Model/EventModel.h"
#include "ViewModel/RightPanel/EventListViewModel.h"

#include "ServiceEvents.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

// Builds the logged form of a channel event. The two time stamps differ by 5000 ms on purpose: for
// time 4 a row that took the device's stamp would dump as -4996, so every expected text also
// checks which stamp was used.
std::shared_ptr<EventBase> ChannelEvent(const std::string& device, const std::string& channel, const std::string& type,
                                        std::int64_t time) {
    auto event = std::make_shared<ShowEventPanelEvent>();
    event->eventLog.isDevice = true;
    event->eventLog.isChannel = true;
    event->eventLog.deviceID = device;
    event->eventLog.channelID = channel;
    event->eventLog.type = type;
    event->eventLog.serviceUtcTimeMsec = time;
    // The device's own stamp is not the row's time.
    event->eventLog.deviceUtcTimeMsec = time - 5000;
    return event;
}

// An alarm carries its rule's name where a channel event carries a type. Both come out of the
// model through AlarmTypeRole, so a dumped alarm reads "Gate Intruder rule 2 !".
std::shared_ptr<EventBase> Alarm(const std::string& device, const std::string& channel, const std::string& rule,
                                 std::int64_t time) {
    auto event = std::make_shared<PriorityAlarmEvent>();
    event->deviceID = device;
    event->channelID = channel;
    event->eventRuleName = rule;
    event->alarmUtcTimeMsec = time;
    return event;
}

// "<sourceName> <alarmType> <utcTime>[ !]" per row of the model, the mark for priority alarms.
std::string Dump(const QAbstractItemModel& model) {
    // Takes the base model class so that the source list and the filter proxy can be compared with
    // the same expected text. A model without rows gives an empty string.
    std::string text;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        text += index.data(EventListModel::SourceNameRole).toString().toStdString() + " " +
                index.data(EventListModel::AlarmTypeRole).toString().toStdString() + " " +
                std::to_string(index.data(EventListModel::UtcTimeRole).toLongLong()) +
                (index.data(EventListModel::IsPriorityAlarmRole).toBool() ? " !" : "") + "\n";
    }
    return text;
}

// Base of all the panel cases. The row limit lives in a settings file that outlasts a case, so it
// is removed both before and after each one; a limit of 2 left behind would cut the rows of the
// next case.
class EventPanel : public ::testing::Test {
protected:
    void SetUp() override {
        // Caches the channels the events refer to. This has to come before any event is sent,
        // because an event whose channel is not cached adds no row.
        ScriptedBridge::Send(PanelFullInfo());
        SetEventSetting(QStringLiteral("MaxEventCount"), QVariant());
    }
    void TearDown() override { SetEventSetting(QStringLiteral("MaxEventCount"), QVariant()); }

    // A view model of its own per case, with testers on both lists for its whole life.
    void Make() {
        // The cases that set MaxEventCount write it before calling this, so the view model is
        // built with the limit already loaded.
        m_panel = std::make_unique<EventListViewModel>();
        m_listTester = std::make_unique<QAbstractItemModelTester>(m_panel->eventListModel(),
                                                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_proxyTester = std::make_unique<QAbstractItemModelTester>(m_panel->eventListFilterProxyModel(),
                                                                   QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Members are destroyed in reverse order, so both testers go before the view model whose lists
    // they watch. Keep the testers declared after it.
    std::unique_ptr<EventListViewModel> m_panel;
    std::unique_ptr<QAbstractItemModelTester> m_listTester;
    std::unique_ptr<QAbstractItemModelTester> m_proxyTester;
};

// One run of events and the list it must leave. The limit is written before the view model is
// made, rows is the exact Dump text, and alertAlarmCount is the number of priority alarms still in
// the list, not the number sent.
struct InsertionCase {
    const char* name;
    int maxEventCount;
    std::vector<std::shared_ptr<EventBase>> events;
    const char* rows;
    int alertAlarmCount;
};

// EventPanel already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EventInsertion : public EventPanel, public ::testing::WithParamInterface<InsertionCase> {};

TEST_P(EventInsertion, RowsLandNewestFirstBelowTheUnplayedAlarms) {
    const InsertionCase& c = GetParam();
    SetEventSetting(QStringLiteral("MaxEventCount"), c.maxEventCount);
    Make();
    for (const auto& event : c.events) {
        // Sent one at a time, since the place of a row depends on what is in the list when its
        // event arrives.
        ScriptedBridge::Send(event);
    }
    EXPECT_EQ(Dump(*m_panel->eventListModel()), c.rows);
    // No filter has been set on the proxy, so it must pass every row through in the source's
    // order.
    EXPECT_EQ(Dump(*m_panel->eventListFilterProxyModel()), c.rows);
    EXPECT_EQ(m_panel->eventListModel()->alertAlarmCount(), c.alertAlarmCount);
}

// With a limit of 3, event 4 finds rows 3, 2, 1, so row 1 goes and 4 lands on top. With an alarm
// at row 0, Tampering 3 goes in at row 1, above the older motion row. With a limit of 2 and alarms
// B, A, the event pushes A out, lands under B, and the alarm count falls from 2 to 1. For uncached
// channels both ids must match: dev-1 is known, but its channel 9 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventInsertion,
    ::testing::Values(
        InsertionCase{"FullListDropsTheOldest", 3,
                      {ChannelEvent("dev-1", "1", "MotionDetection", 1), ChannelEvent("dev-1", "2", "Tampering", 2),
                       ChannelEvent("dev-2", "1", "AlarmInput", 3), ChannelEvent("dev-1", "1", "FaceDetection", 4)},
                      "Lobby FaceDetection 4\nGate AlarmInput 3\nYard Tampering 2\n", 0},
        InsertionCase{"AlarmOnTopAndLaterEventsBelowIt", 10,
                      {ChannelEvent("dev-1", "1", "MotionDetection", 1), Alarm("dev-2", "1", "Intruder rule", 2),
                       ChannelEvent("dev-1", "2", "Tampering", 3)},
                      "Gate Intruder rule 2 !\nYard Tampering 3\nLobby MotionDetection 1\n", 1},
        // The full list drops its last row first, here the oldest unplayed alarm.
        InsertionCase{"FullListOfAlarmsDropsTheOldestForAnEvent", 2,
                      {Alarm("dev-1", "1", "Rule A", 1), Alarm("dev-1", "2", "Rule B", 2),
                       ChannelEvent("dev-2", "1", "MotionDetection", 3)},
                      "Yard Rule B 2 !\nGate MotionDetection 3\n", 1},
        InsertionCase{"FullListDropsAnAlarmAtItsEnd", 2,
                      {Alarm("dev-1", "1", "Rule A", 1), Alarm("dev-1", "2", "Rule B", 2),
                       Alarm("dev-2", "1", "Rule C", 3)},
                      "Gate Rule C 3 !\nYard Rule B 2 !\n", 2},
        InsertionCase{"UncachedChannelsAddNothing", 10,
                      {ChannelEvent("ghost", "1", "MotionDetection", 1), ChannelEvent("dev-1", "9", "Tampering", 2),
                       Alarm("dev-2", "7", "Rule A", 3), ChannelEvent("dev-2", "1", "AlarmInput", 4)},
                      "Gate AlarmInput 4\n", 0}),
    [](const ::testing::TestParamInfo<InsertionCase>& info) { return std::string(info.param.name); });

// The new name must reach the rows already listed, the alarm as well as the plain event of dev-1
// channel 1, while the row of channel 2 and the order of the rows stay as they were.
TEST_F(EventPanel, ASavedChannelRenamesItsRowsOnly) {
    Make();
    ScriptedBridge::Send(ChannelEvent("dev-1", "1", "MotionDetection", 1));
    ScriptedBridge::Send(Alarm("dev-1", "1", "Rule A", 2));
    ScriptedBridge::Send(ChannelEvent("dev-1", "2", "Tampering", 3));
    auto saved = std::make_shared<SaveChannelsEvent>();
    Device::Device::Channel lobby;
    lobby.deviceID = "dev-1";
    lobby.channelID = "1";
    lobby.name = "Front door";
    saved->channels.push_back(lobby);
    ScriptedBridge::Send(saved);
    EXPECT_EQ(Dump(*m_panel->eventListModel()), "Front door Rule A 2 !\nYard Tampering 3\nFront door MotionDetection 1\n");
    // A later event of the channel takes the new name from the cache.
    ScriptedBridge::Send(ChannelEvent("dev-1", "1", "AudioDetection", 4));
    // The unplayed alarm still holds row 0, so the newest event is found at row 1.
    EXPECT_EQ(m_panel->eventListModel()->at(1)->sourceName(), QStringLiteral("Front door"));
    EXPECT_EQ(m_panel->eventListModel()->at(1)->sourceId(), QStringLiteral("dev-1_1"));
}

// An empty type list has two meanings, told apart by the enabled flag: with the filter on it shows
// no rows, with the filter off it shows all of them.
TEST_F(EventPanel, TheTypeFilterShowsTheChosenTypesNoneOrAll) {
    Make();
    ScriptedBridge::Send(ChannelEvent("dev-1", "1", "MotionDetection", 1));
    ScriptedBridge::Send(ChannelEvent("dev-1", "2", "Tampering", 2));
    ScriptedBridge::Send(ChannelEvent("dev-2", "1", "MotionDetection", 3));
    EventListFilterProxyModel* proxy = m_panel->eventListFilterProxyModel();
    struct Step {
        bool enabled;
        QStringList types;
        const char* rows;
    };
    // The steps share one proxy, so each also shows that the choice before it is fully replaced.
    // AlarmInput in the third step matches no row and adds nothing.
    const Step steps[] = {
        {true, {QStringLiteral("MotionDetection")}, "Gate MotionDetection 3\nLobby MotionDetection 1\n"},
        {true, {}, ""},
        {true, {QStringLiteral("Tampering"), QStringLiteral("AlarmInput")}, "Yard Tampering 2\n"},
        {false, {}, "Gate MotionDetection 3\nYard Tampering 2\nLobby MotionDetection 1\n"},
    };
    for (const Step& step : steps) {
        proxy->setEventTypeFilterEnabled(step.enabled);
        proxy->setEventTypeFilter(step.types);
        // Compared only after both setters, since between them the new flag is still paired with
        // the previous step's types.
        EXPECT_EQ(Dump(*proxy), step.rows) << step.types.join(',').toStdString();
    }
    // The text filter narrows the typed rows by channel name.
    proxy->setFilterText(QStringLiteral("lob"));
    // The last step left the type filter off, so the text works on all three rows. "lob" finds
    // "Lobby", so case does not matter.
    EXPECT_EQ(Dump(*proxy), "Lobby MotionDetection 1\n");
}

// The setting is a QVariant so that a case can pass an invalid one, which makes SetEventSetting
// remove the key instead of writing it.
struct LimitCase {
    const char* name;
    QVariant setting;
    int maxEventCount;
};

class EventLimit : public EventPanel, public ::testing::WithParamInterface<LimitCase> {};

// The smallest limit kept as given is 1; 0, -1 and a missing key all give 1000.
TEST_P(EventLimit, ALimitBelowOneTakesTheDefault) {
    SetEventSetting(QStringLiteral("MaxEventCount"), GetParam().setting);
    Make();
    EXPECT_EQ(m_panel->eventListModel()->maxEventCount(), GetParam().maxEventCount);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventLimit,
                         ::testing::Values(LimitCase{"Absent", QVariant(), 1000}, LimitCase{"Zero", 0, 1000},
                                           LimitCase{"Negative", -1, 1000}, LimitCase{"One", 1, 1},
                                           LimitCase{"Five", 5, 5}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(EventPanel, AZeroLimitStillBoundsTheList) {
    SetEventSetting(QStringLiteral("MaxEventCount"), 0);
    Make();
    // The times run from 0 to 1004. With room for 1000 rows the five oldest, 0 to 4, drop out and
    // 1004 ends on top.
    for (int i = 0; i < 1005; ++i) {
        ScriptedBridge::Send(ChannelEvent("dev-1", "1", "MotionDetection", i));
    }
    EXPECT_EQ(m_panel->eventListModel()->count(), 1000);
    EXPECT_EQ(m_panel->eventListModel()->at(0)->utcTime(), 1004);
}

// The test alarm takes its device and channel from two settings. With both removed there is no
// cached channel to show, so the first call must add nothing.
TEST_F(EventPanel, TheTestAlarmNeedsItsChannelCached) {
    SetEventSetting(QStringLiteral("EventTestDeviceId"), QVariant());
    SetEventSetting(QStringLiteral("EventTestCameraId"), QVariant());
    Make();
    m_panel->testPriorityAlarm();
    EXPECT_EQ(m_panel->eventListModel()->count(), 0);

    SetEventSetting(QStringLiteral("EventTestDeviceId"), QStringLiteral("dev-2"));
    SetEventSetting(QStringLiteral("EventTestCameraId"), QStringLiteral("1"));
    m_panel->testPriorityAlarm();
    // Removed before the first ASSERT, because a failed ASSERT leaves the test at once and
    // TearDown clears only MaxEventCount. Otherwise the two ids would stay in the settings file
    // for later cases.
    SetEventSetting(QStringLiteral("EventTestDeviceId"), QVariant());
    SetEventSetting(QStringLiteral("EventTestCameraId"), QVariant());
    ASSERT_EQ(m_panel->eventListModel()->count(), 1);
    const EventModel* row = m_panel->eventListModel()->at(0);
    EXPECT_EQ(row->sourceId(), QStringLiteral("dev-2_1"));
    EXPECT_EQ(row->sourceName(), QStringLiteral("Gate"));
    EXPECT_EQ(row->alarmType(), QStringLiteral("AlertAlarm"));
    EXPECT_TRUE(row->isPriorityAlarm());
    EXPECT_EQ(m_panel->eventListModel()->alertAlarmCount(), 1);
    // Clearing takes unplayed alarms too; the single row here is one.
    m_panel->clear();
    EXPECT_EQ(m_panel->eventListModel()->count(), 0);
}

} // namespace
} // namespace Vantora::Test
