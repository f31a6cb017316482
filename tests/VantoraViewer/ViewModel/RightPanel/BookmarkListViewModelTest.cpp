// The bookmark list of the right panel over the bridge on the scripted service: saved,
// updated, removed and renamed bookmarks, a full information that comes again, bookmarks of
// devices or channels not cached, and the one request, the removal.
#include "PanelTestSupport.h"

#include "Model/BookmarkItemModel.h"
#include "Model/BookmarkListModel.h"
#include "Model/BookmarkListSortFilterProxyModel.h"
#include "ViewModel/RightPanel/BookmarkListViewModel.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

// The description and the end time are derived from the name and the start, and later checks rely
// on both: "Car" at 3000 gives "about Car" and an end at 4000.
Bookmark MakeBookmark(const std::string& id, const std::string& name, const std::string& device,
                      const std::string& channel, std::int64_t start) {
    Bookmark bookmark;
    bookmark.bookmarkID = id;
    bookmark.name = name;
    bookmark.deviceID = device;
    bookmark.channelID = channel;
    bookmark.description = "about " + name;
    bookmark.startTime = start;
    bookmark.endTime = start + 1000;
    return bookmark;
}

std::shared_ptr<EventBase> Saved(const Bookmark& bookmark) {
    auto event = std::make_shared<SaveBookmarkEvent>();
    event->bookmark = bookmark;
    return event;
}

std::shared_ptr<EventBase> Removed(std::vector<std::string> ids) {
    auto event = std::make_shared<RemoveBookmarksEvent>();
    event->bookmarkIDs = std::move(ids);
    return event;
}

// Only the two ids and the name are filled in; the channel's other fields keep their defaults.
std::shared_ptr<EventBase> Renamed(const std::string& device, const std::string& channel, const std::string& name) {
    auto event = std::make_shared<SaveChannelsEvent>();
    Device::Device::Channel record;
    record.deviceID = device;
    record.channelID = channel;
    record.name = name;
    event->channels.push_back(record);
    return event;
}

// The panel's full information with these bookmarks.
std::shared_ptr<EventBase> FullInfo(const std::vector<Bookmark>& bookmarks) {
    auto info = PanelFullInfo();
    for (const Bookmark& bookmark : bookmarks) {
        // The bookmarks are keyed by id, so of two with the same id the later one remains.
        info->bookmarks[bookmark.bookmarkID] = bookmark;
    }
    return info;
}

// "<bookmarkId> <name>|<sourceId>|<cameraName>" per row, in the proxy's order.
std::string Dump(const QAbstractItemModel& model) {
    std::string text;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        text += index.data(BookmarkListModel::BookmarkIdRole).toString().toStdString() + " " +
                index.data(BookmarkListModel::BookmarkNameRole).toString().toStdString() + "|" +
                index.data(BookmarkListModel::SourceIdRole).toString().toStdString() + "|" +
                index.data(BookmarkListModel::CameraNameRole).toString().toStdString() + "\n";
    }
    return text;
}

// Holds one panel that is already connected while the events arrive, with a model tester on the
// list and another on the proxy above it.
class BookmarkPanel : public ::testing::Test {
protected:
    void SetUp() override {
        // The devices and channels must be known before bookmarks come in, because the rows take
        // their camera names from them.
        ScriptedBridge::Send(PanelFullInfo());
        m_panel = std::make_unique<BookmarkListViewModel>();
        m_listTester = std::make_unique<QAbstractItemModelTester>(m_panel->bookmarkListModel(),
                                                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_proxyTester = std::make_unique<QAbstractItemModelTester>(m_panel->bookmarkListSortFilterProxyModel(),
                                                                   QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The scripted service is shared by the tests, so a refusal set by one of them would otherwise
    // still be in force in the next.
    void TearDown() override { ScriptedBridge::Service().AnswerCode("RemoveBookmarks", NoError); }

    std::string Rows() const { return Dump(*m_panel->bookmarkListSortFilterProxyModel()); }

    // The panel stands before the testers so that it outlives them: members are destroyed in
    // reverse order, and the testers watch the panel's models.
    std::unique_ptr<BookmarkListViewModel> m_panel;
    std::unique_ptr<QAbstractItemModelTester> m_listTester;
    std::unique_ptr<QAbstractItemModelTester> m_proxyTester;
};

struct BookmarkCase {
    const char* name;
    std::vector<std::shared_ptr<EventBase>> events;
    const char* rows;       // newest start first
    int selections;         // selectedBookmarkChanged signals
};

class BookmarkEvents : public BookmarkPanel, public ::testing::WithParamInterface<BookmarkCase> {};

// The events are sent one after the other to the same panel, so each case checks the sum of its
// events and not a single step. The spy is set up first in order to count from the first event.
TEST_P(BookmarkEvents, TheListFollowsTheServicesEvents) {
    const BookmarkCase& c = GetParam();
    QSignalSpy selected(m_panel->bookmarkListModel(), &BookmarkListModel::selectedBookmarkChanged);
    for (const auto& event : c.events) {
        ScriptedBridge::Send(event);
    }
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(selected.count(), c.selections);
}

// The start times are 1000, 3000 and 2000, so the expected order, Car, Fence, Door, differs both
// from the order of the ids and from the order in which the cases save them.
const Bookmark kDoor = MakeBookmark("b1", "Door", "dev-1", "1", 1000);
const Bookmark kCar = MakeBookmark("b2", "Car", "dev-2", "1", 3000);
const Bookmark kFence = MakeBookmark("b3", "Fence", "dev-1", "2", 2000);

// Works on a copy, so the shared constant keeps its name for the other cases.
Bookmark Renaming(Bookmark bookmark, const std::string& name) {
    bookmark.name = name;
    return bookmark;
}

// A bookmark saved for the first time raises one selection signal; an update, a removal, a rename
// and a full information raise none, so three saves with one update count 2. An unknown id in a
// removal is passed over. The last case also shows that a full information adds to the list
// without clearing it: "b4" is not part of it and still has its row. Rows of unknown devices or
// channels keep their source id, such as "ghost_1", with an empty camera name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BookmarkEvents,
    ::testing::Values(
        BookmarkCase{"SavedNewestFirstAndSelected",
                     {Saved(kDoor), Saved(kCar), Saved(kFence)},
                     "b2 Car|dev-2_1|Gate\nb3 Fence|dev-1_2|Yard\nb1 Door|dev-1_1|Lobby\n", 3},
        BookmarkCase{"SavedAgainUpdatesInPlace",
                     {Saved(kDoor), Saved(kCar), Saved(Renaming(kDoor, "Back door"))},
                     "b2 Car|dev-2_1|Gate\nb1 Back door|dev-1_1|Lobby\n", 2},
        BookmarkCase{"RemovedRowsGo",
                     {Saved(kDoor), Saved(kCar), Saved(kFence), Removed({"b1", "b2", "unknown"})},
                     "b3 Fence|dev-1_2|Yard\n", 3},
        BookmarkCase{"RenamedChannelRenamesItsRows",
                     {Saved(kDoor), Saved(kFence), Renamed("dev-1", "1", "Front door")},
                     "b3 Fence|dev-1_2|Yard\nb1 Door|dev-1_1|Front door\n", 2},
        BookmarkCase{"FullInformationAgainAddsNoCopies",
                     {FullInfo({kDoor, kCar}), FullInfo({Renaming(kDoor, "Back door"), kCar, kFence})},
                     "b2 Car|dev-2_1|Gate\nb3 Fence|dev-1_2|Yard\nb1 Back door|dev-1_1|Lobby\n", 0},
        BookmarkCase{"UncachedDeviceOrChannelHasNoCameraName",
                     {Saved(MakeBookmark("b4", "Lost", "ghost", "1", 500)),
                      FullInfo({MakeBookmark("b5", "Gone", "dev-1", "9", 600)})},
                     "b5 Gone|dev-1_9|\nb4 Lost|ghost_1|\n", 1}),
    [](const ::testing::TestParamInfo<BookmarkCase>& info) { return std::string(info.param.name); });

TEST_F(BookmarkPanel, AWindowOpenedLaterFillsItsListFromTheCache) {
    // A real JPEG is encoded because the item's width and height are checked below. The format is
    // lossy, so the test compares the size and not the colours.
    QImage picture(32, 18, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPEG"));
    Bookmark withPicture = kCar;
    withPicture.image.assign(jpeg.begin(), jpeg.end());
    // Sent before `later` is created, so that view model cannot have received the event and has to
    // fill its list from the cache.
    ScriptedBridge::Send(FullInfo({kDoor, withPicture}));
    BookmarkListViewModel later;
    QAbstractItemModelTester tester(later.bookmarkListSortFilterProxyModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    later.initializeList();
    EXPECT_EQ(Dump(*later.bookmarkListSortFilterProxyModel()), "b2 Car|dev-2_1|Gate\nb1 Door|dev-1_1|Lobby\n");
    const BookmarkItemModel* car = later.bookmarkListModel()->getItem(QStringLiteral("b2"));
    // Stops the test if the bookmark is missing, since the checks below would read through a null
    // pointer.
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->imageWidth(), 32);
    EXPECT_EQ(car->imageHeight(), 18);
    EXPECT_EQ(car->description(), QStringLiteral("about Car"));
    // The times reach the item unchanged, without a conversion to local time.
    EXPECT_EQ(car->utcStartTime(), 3000);
    EXPECT_EQ(car->utcEndTime(), 4000);
    // Called again it still holds one row per bookmark.
    later.initializeList();
    EXPECT_EQ(later.bookmarkListModel()->count(), 2);
    later.clear();
    EXPECT_EQ(later.bookmarkListModel()->count(), 0);
}

struct RemovalCase {
    const char* name;
    ErrorCode answer;
};

class BookmarkRemoval : public BookmarkPanel, public ::testing::WithParamInterface<RemovalCase> {};

// Both answers must lead to the same rows: neither a success nor a refusal takes the bookmark out
// of the list. Only the removal event does that, as the case "RemovedRowsGo" shows.
TEST_P(BookmarkRemoval, TheRequestNamesTheBookmarkAndTheRowWaitsForTheServicesEvent) {
    ScriptedBridge::Service().AnswerCode("RemoveBookmarks", GetParam().answer);
    ScriptedBridge::Send(Saved(kDoor));
    ScriptedBridge::Send(Saved(kCar));
    // The service's call log may already hold removals from earlier tests, so the wait is for one
    // call more than before and not for a fixed number.
    const std::size_t before = ScriptedBridge::Service().CallsOf("RemoveBookmarks").size();
    m_panel->removeBookmarkItem(QStringLiteral("b1"));
    ASSERT_TRUE(ScriptedBridge::Service().WaitCalls("RemoveBookmarks", before + 1));
    // The answer has to be worked through before the rows are read; otherwise a row removed by the
    // answer could go unnoticed.
    ScriptedBridge::Settle();
    // The log keeps requests under their base type. The cast gives null for a request of another
    // type, which the assertion catches before the ids are read.
    const auto request = std::dynamic_pointer_cast<RemoveBookmarksRequest>(
        ScriptedBridge::Service().CallsOf("RemoveBookmarks").back().request);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->bookmarkIDs, std::vector<std::string>{"b1"});
    // "b1" is still listed although its removal was requested, because no removal event has been
    // sent.
    EXPECT_EQ(Rows(), "b2 Car|dev-2_1|Gate\nb1 Door|dev-1_1|Lobby\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, BookmarkRemoval,
                         ::testing::Values(RemovalCase{"Accepted", NoError}, RemovalCase{"Refused", PermissionDenied}),
                         [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantora::Test
