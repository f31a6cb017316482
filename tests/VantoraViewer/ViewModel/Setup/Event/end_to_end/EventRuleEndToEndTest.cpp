// A rule made in the editor's view model over the process-wide bridge on the real service,
// with the recorder simulator registered: the sqlite3 program finds it in management.sqlite,
// the table lists it, a motion event pushed on the simulator fires the alarm output (seen in
// the simulator's request log) and a priority alarm reaching the bridge; switched off through
// the table it fires no more. Its own executable: once released, the bridge does not return.
#include "RecorderBridgeTest.h"
#include "ModelTestSupport.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "ViewModel/Setup/Event/AddEventRuleViewModel.h"
#include "ViewModel/Setup/Event/EventRulesViewModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using namespace std::chrono_literals;

std::string Sqlite3(const std::string& sql) {
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {BridgeSession::DataFolder() + "/management.sqlite", QString::fromStdString(sql)});
    if (!sqlite.waitForFinished(30000) || sqlite.exitCode() != 0) {
        ADD_FAILURE() << "sqlite3: " << sqlite.readAllStandardError().toStdString();
        return {};
    }
    return sqlite.readAllStandardOutput().trimmed().toStdString();
}

std::size_t AlarmOutputRequests(const RecorderSimProcess& recorder) {
    const auto log = recorder.RequestLog();
    return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [](const std::string& line) {
        return line.find("alarmoutput") != std::string::npos;
    }));
}

class EventRuleEndToEnd : public RecorderBridgeTest {
protected:
    void SetUp() override {
        RecorderBridgeTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        QObject::connect(m_bridge, &QCoreServiceManager::coreServiceEventTriggered, m_session.Receiver(),
                         [this](const QCoreServiceEventPtr& event) {
                             if (event && event->eventData &&
                                 event->eventData->EventTypeId() == PriorityAlarmEvent::TypeId) {
                                 auto alarm = std::static_pointer_cast<PriorityAlarmEvent>(event->eventData);
                                 m_alarms.push_back(alarm->eventRuleName + "@" + alarm->deviceID + "_" +
                                                    alarm->channelID);
                             }
                         });
    }

    std::vector<std::string> m_alarms;
};

TEST_F(EventRuleEndToEnd, ARuleSavedFromTheEditorFiresOnMotionUntilSwitchedOffInTheTable) {
    ASSERT_EQ(m_session.Ask(&ICoreService::SetupService, RecorderSimSetup::SetupRequest()), NoError);
    ASSERT_EQ(m_session.LogIn(), NoError);
    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    ASSERT_EQ(m_session.Ask(&ICoreService::AddDevice, add), NoError);
    const std::string deviceID = add->deviceID;
    Device::Device device;
    ASSERT_TRUE(WaitPumping(
        [&] {
            return m_bridge->DB()->FindDevice(deviceID, device) && device.channels.count("1") == 1 &&
                   !device.deviceOutputs.empty() && m_recorder.WaitForEventStreams(1, 10ms);
        },
        60s));
    const QString device_ = QString::fromStdString(deviceID);
    const QString channelKey = device_ + "_1";
    const QString outputKey = device_ + "_" + QString::fromStdString(device.deviceOutputs.begin()->first);

    AddEventRuleViewModel editor;
    editor.readRule("");
    const std::string ruleId = editor.ruleId().toStdString();
    editor.setRuleName("Gate motion");
    editor.appendEventList("MotionDetection");
    editor.appendActionList("Alarm output");
    editor.appendActionList("AlertAlarm");
    editor.clearEventTree();
    editor.appendEventTree(false, "Alarm output", false, {outputKey});
    editor.appendEventTree(false, "AlertAlarm", false, {channelKey});
    editor.appendEventTree(true, "MotionDetection", false, {channelKey});
    QSignalSpy saved(&editor, &AddEventRuleViewModel::resultMessage);
    editor.saveRule(-1); // on without end: no later switch-off request
    ASSERT_TRUE(WaitPumping([&] { return !saved.isEmpty(); }, 30s));
    EXPECT_EQ(saved[0][0].toBool(), true) << saved[0][1].toString().toStdString();

    const std::string row =
        Sqlite3("SELECT NAME, IS_ENABLED, EVENT, ACTION FROM T_EVENT_RULE WHERE EVENT_RULE_ID = '" + ruleId + "'");
    EXPECT_EQ(row.rfind("Gate motion|1|", 0), 0u) << row;
    EXPECT_NE(row.find("MotionDetection"), std::string::npos) << row;
    EXPECT_NE(row.find(deviceID), std::string::npos) << row;

    EventRulesViewModel table;
    table.reset();
    ASSERT_TRUE(WaitPumping(
        [&] {
            table.reset();
            return table.rowCount() >= 1 && table.getRuleId(0).toStdString() == ruleId;
        },
        30s));
    EXPECT_EQ(table.data(table.index(0, EventRulesViewModel::EventAction)).toStringList(),
              QStringList({"Alarm out", "AlertAlarm"}));

    // The stream numbers channels from 0: index 0 is channel "1".
    const std::size_t before = AlarmOutputRequests(m_recorder);
    ASSERT_TRUE(m_recorder.PushEvent("MotionDetection", 0, true));
    EXPECT_TRUE(WaitPumping([&] { return AlarmOutputRequests(m_recorder) > before && !m_alarms.empty(); }, 30s))
        << AlarmOutputRequests(m_recorder) << " alarm-output requests, " << m_alarms.size() << " alarms; last request "
        << (m_recorder.RequestLog().empty() ? std::string() : m_recorder.RequestLog().back());
    ASSERT_FALSE(m_alarms.empty());
    EXPECT_EQ(m_alarms[0], "Gate motion@" + channelKey.toStdString());
    ASSERT_TRUE(m_recorder.PushEvent("MotionDetection", 0, false));

    // Off through the table's switch: the stored rule changes, the table shows it, and motion
    // fires it no more.
    QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
    table.editRule(0, EventRulesViewModel::Use, false);
    ASSERT_TRUE(WaitPumping(
        [&] { return !resets.isEmpty() && !table.data(table.index(0, EventRulesViewModel::Use)).toBool(); }, 30s));
    EXPECT_EQ(Sqlite3("SELECT IS_ENABLED FROM T_EVENT_RULE WHERE EVENT_RULE_ID = '" + ruleId + "'"), "0");

    // A second rule on the same motion, with the alert alarm alone, marks the moment the
    // switched-off rule would have fired: the service runs all rules on one event together.
    editor.readRule("");
    editor.setRuleName("Marker");
    editor.appendEventList("MotionDetection");
    editor.appendActionList("AlertAlarm");
    editor.clearEventTree();
    editor.appendEventTree(false, "AlertAlarm", false, {channelKey});
    editor.appendEventTree(true, "MotionDetection", false, {channelKey});
    saved.clear();
    editor.saveRule(0);
    ASSERT_TRUE(WaitPumping([&] { return !saved.isEmpty(); }, 30s));
    ASSERT_TRUE(saved[0][0].toBool());
    const std::size_t outputs = AlarmOutputRequests(m_recorder);
    m_alarms.clear();
    ASSERT_TRUE(m_recorder.PushEvent("MotionDetection", 0, true));
    EXPECT_TRUE(WaitPumping([&] { return !m_alarms.empty(); }, 30s));
    EXPECT_EQ(m_alarms, std::vector<std::string>({"Marker@" + channelKey.toStdString()}));
    EXPECT_EQ(AlarmOutputRequests(m_recorder), outputs);
}

} // namespace
} // namespace Vantora::Test
