// The event list over the process-wide bridge on the real service with the recorder
// simulator registered: an event rule saved through the service with the alert-alarm action
// on a channel, and a motion event pushed on the simulator's control port, give the logged
// channel event and the rule's priority alarm above it; a bookmark saved through the service
// joins a window's bookmark list under its camera's name and leaves it when the list's own
// removal request is confirmed. Its own executable: once released, the bridge's instance
// does not come back.
#include "RecorderBridgeTest.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "Model/BookmarkItemModel.h"
#include "Model/BookmarkListModel.h"
#include "Model/EventListModel.h"
#include "Model/EventModel.h"
#include "ViewModel/RightPanel/BookmarkListViewModel.h"
#include "ViewModel/RightPanel/EventListViewModel.h"
#include "ViewModel/Setup/Event/AddEventRuleViewModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ServiceRequests.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using namespace std::chrono_literals;

class EventPanelEndToEnd : public RecorderBridgeTest {};

TEST_F(EventPanelEndToEnd, AMotionEventBecomesAnEventRowAndASavedBookmarkARowUntilRemoved) {
    ASSERT_EQ(m_session.Ask(&ICoreService::SetupService, RecorderSimSetup::SetupRequest()), NoError);
    ASSERT_EQ(m_session.LogIn(), NoError);
    EventListViewModel panel;
    QAbstractItemModelTester tester(panel.eventListModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    BookmarkListViewModel bookmarks;
    QAbstractItemModelTester bookmarkTester(bookmarks.bookmarkListSortFilterProxyModel(),
                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    ASSERT_EQ(m_session.Ask(&ICoreService::AddDevice, add), NoError);
    const std::string deviceID = add->deviceID;
    Device::Device::Channel channel;
    ASSERT_TRUE(WaitPumping(
        [&] { return m_bridge->DB()->FindChannel(deviceID, "1", channel) && m_recorder.WaitForEventStreams(1, 10ms); },
        60s));
    const QString channelKey = QString::fromStdString(deviceID) + "_1";

    AddEventRuleViewModel editor;
    editor.readRule("");
    editor.setRuleName("Gate motion");
    editor.appendEventList("MotionDetection");
    editor.appendActionList("AlertAlarm");
    editor.clearEventTree();
    editor.appendEventTree(false, "AlertAlarm", false, {channelKey});
    editor.appendEventTree(true, "MotionDetection", false, {channelKey});
    QSignalSpy saved(&editor, &AddEventRuleViewModel::resultMessage);
    editor.saveRule(0);
    ASSERT_TRUE(WaitPumping([&] { return !saved.isEmpty(); }, 30s));
    ASSERT_TRUE(saved[0][0].toBool()) << saved[0][1].toString().toStdString();
    const int earlier = panel.eventListModel()->count();

    // The stream numbers channels from 0: index 0 is channel "1".
    const std::int64_t before = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(m_recorder.PushEvent("MotionDetection", 0, true));
    ASSERT_TRUE(WaitPumping([&] { return panel.eventListModel()->count() >= earlier + 2; }, 30s))
        << panel.eventListModel()->count() << " rows";
    EventListModel* rows = panel.eventListModel();
    const EventModel* alarm = rows->at(0);
    const EventModel* motion = rows->at(1);
    EXPECT_TRUE(alarm->isPriorityAlarm());
    EXPECT_EQ(alarm->alarmType(), QStringLiteral("Gate motion"));
    EXPECT_EQ(alarm->sourceId(), channelKey);
    EXPECT_FALSE(motion->isPriorityAlarm());
    EXPECT_EQ(motion->alarmType(), QStringLiteral("MotionDetection"));
    EXPECT_EQ(motion->sourceId(), channelKey);
    EXPECT_EQ(motion->sourceName(), QString::fromStdString(channel.name));
    EXPECT_FALSE(motion->sourceName().isEmpty());
    // The service's time of receipt.
    EXPECT_GE(motion->utcTime(), before - 1000);
    EXPECT_LE(motion->utcTime(), QDateTime::currentMSecsSinceEpoch());
    EXPECT_EQ(rows->alertAlarmCount(), 1);
    ASSERT_TRUE(m_recorder.PushEvent("MotionDetection", 0, false));

    auto save = std::make_shared<SaveBookmarkRequest>();
    save->bookmark.bookmarkID = QCoreServiceManager::CreateNewUUidString();
    save->bookmark.name = "Gate left open";
    save->bookmark.deviceID = deviceID;
    save->bookmark.channelID = "1";
    save->bookmark.startTime = motion->utcTime();
    save->bookmark.endTime = motion->utcTime() + 10000;
    ASSERT_EQ(m_session.Ask(&ICoreService::SaveBookmark, save), NoError);
    const QString bookmarkId = QString::fromStdString(save->bookmark.bookmarkID);
    ASSERT_TRUE(WaitPumping([&] { return bookmarks.bookmarkListModel()->contains(bookmarkId); }, 30s));
    const BookmarkItemModel* row = bookmarks.bookmarkListModel()->getItem(bookmarkId);
    EXPECT_EQ(row->bookmarkName(), QStringLiteral("Gate left open"));
    EXPECT_EQ(row->cameraName(), QString::fromStdString(channel.name));
    EXPECT_EQ(row->sourceId(), channelKey);
    bookmarks.removeBookmarkItem(bookmarkId);
    EXPECT_TRUE(WaitPumping([&] { return !bookmarks.bookmarkListModel()->contains(bookmarkId); }, 30s));
}

} // namespace
} // namespace Vantora::Test
