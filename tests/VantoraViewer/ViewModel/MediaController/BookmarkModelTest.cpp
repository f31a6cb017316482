// The timeline's bookmark model over the real bridge on the scripted service: the rows follow
// the selected channel and its bookmark events only, the current bookmark loads from the
// cache, and saves and removals go out as requests without touching the list.
#include "DeviceListTestData.h"

#include "ViewModel/MediaController/BookmarkModel.h"
#include "ViewModel/MediaController/MediaControlModel.h"

#include "ServiceRequests.h"

#include "LogCapture.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Vantora::Test::Editors {
namespace {

using DeviceList::CallMark;

// Only the name varies the texts: "First" gives the description "about First" and the tag "tag
// First". All bookmarks share one range, 60'000 long. The overlapped id and the image are left as
// the struct sets them.
Core::Bookmark MakeBookmark(const std::string& id, const std::string& device, const std::string& channel,
                            const std::string& name) {
    Core::Bookmark bookmark;
    bookmark.bookmarkID = id;
    bookmark.deviceID = device;
    bookmark.channelID = channel;
    bookmark.name = name;
    bookmark.description = "about " + name;
    bookmark.tag = "tag " + name;
    bookmark.startTime = 1'700'000'000'000;
    bookmark.endTime = 1'700'000'060'000;
    return bookmark;
}

// b1, b3: rec channel 1; b2: rec channel 2; b4: a device the cache does not hold.
void Cache() {
    auto info = std::make_shared<Core::FullInfoEvent>();
    AddDevice(*info, "rec", "10.0.0.1", 4, {{"1", "Gate"}, {"2", "Yard"}});
    // b3 is listed ahead of b1, so the expected order "b1,b3" cannot come from the order of this
    // list.
    for (const auto& bookmark : {MakeBookmark("b3", "rec", "1", "Third"), MakeBookmark("b1", "rec", "1", "First"),
                                 MakeBookmark("b2", "rec", "2", "Second"), MakeBookmark("b4", "gone", "1", "Lost")}) {
        info->bookmarks[bookmark.bookmarkID] = bookmark;
    }
    ScriptedBridge::Send(info);
}

// Joins the ids in row order, so one comparison covers the number of rows, their order and their
// identity. A model without rows gives "".
std::string Ids(const BookmarkModel& model) {
    std::string ids;
    for (int row = 0; row < model.rowCount(); ++row) {
        ids += (row ? "," : "") + model.index(row).data(BookmarkModel::IdRole).toString().toStdString();
    }
    return ids;
}

// Joins the ids of the selected rows without a separator: if b1 and b3 were both selected the
// result would be "b1b3", which matches no single id. No selected row gives "".
std::string Selected(const BookmarkModel& model) {
    std::string selected;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row).data(BookmarkModel::SelectedRole).toBool()) {
            selected += model.index(row).data(BookmarkModel::IdRole).toString().toStdString();
        }
    }
    return selected;
}

// Each test gets its own model, built while the fixture is constructed and so before SetUp sends
// the cache. The tester holds the model's address, which is why it is declared after it and
// destroyed first. In Fatal mode a broken row or index contract aborts the run instead of failing
// one expectation. TearDown settles the bridge while the model still exists.
class Bookmarks : public ::testing::Test {
protected:
    void SetUp() override { Cache(); }
    void TearDown() override { ScriptedBridge::Settle(); }

    BookmarkModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Bookmarks, RowsAreTheSelectedChannelsCachedBookmarksInIdOrder) {
    struct Case {
        const char* device;
        const char* channel;
        const char* ids;
        const char* cameraName;
    };
    // The cases run in sequence on one model, so every selection also has to replace the rows of
    // the one before. The "gone" case shows that a bookmark is listed by its own device and
    // channel ids even when the device is not cached; only the camera name stays empty.
    const Case cases[] = {
        {"rec", "1", "b1,b3", "Gate"}, {"rec", "2", "b2", "Yard"}, {"rec", "", "", ""},
        {"", "1", "", ""},             {"rec", "9", "", ""},       {"gone", "1", "b4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + "_" + c.channel);
        // A new spy per case counts one selection. The signal comes once even when the name does
        // not change, as in the step from {"rec", ""} to {"", "1"}, where it is empty before and
        // after.
        QSignalSpy camera(&model, &BookmarkModel::cameraNameChanged);
        model.onSelectedChannelChanged(c.device, c.channel);
        EXPECT_EQ(Ids(model), c.ids);
        EXPECT_EQ(model.cameraName(), c.cameraName); // empty for an uncached device or channel
        EXPECT_EQ(camera.size(), 1);
    }
}

TEST_F(Bookmarks, TheMediaControlModelsSelectionDrivesTheRows) {
    MediaControlModel mediaControl;
    model.connectMediaControlModelSignals(&mediaControl);
    // The signal is emitted by hand, so the rows can only follow through the connection made
    // above.
    emit mediaControl.selectedChannelChanged("rec", "2");
    EXPECT_EQ(Ids(model), "b2");
    // An empty selection has to clear the row that the previous one loaded.
    emit mediaControl.selectedChannelChanged("", "");
    EXPECT_EQ(Ids(model), "");
}

TEST_F(Bookmarks, OnlyTheSelectedChannelsEventsChangeTheRows) {
    struct Case {
        const char* what;
        std::shared_ptr<EventBase> event;
        const char* ids;
        const char* names;
        int changedRow; // -1: no row announced
    };
    auto save = [](const Core::Bookmark& bookmark) {
        auto event = std::make_shared<Core::SaveBookmarkEvent>();
        event->bookmark = bookmark;
        return event;
    };
    auto remove = [](std::vector<std::string> ids) {
        auto event = std::make_shared<Core::RemoveBookmarksEvent>();
        event->bookmarkIDs = std::move(ids);
        return event;
    };
    // Keeps the id b3 but changes the name, the texts made from it and the end time, so the save
    // has to be taken as an update of an existing row.
    Core::Bookmark later = MakeBookmark("b3", "rec", "1", "Renamed");
    later.endTime += 5000;
    // Id order holds for loading only: a0 sorts before b1 but arrives as an event and goes to the
    // end. The removals mix own and foreign ids, and {"b2", "b1"} must take out b1 alone. The ids
    // b9 and zz are in neither the rows nor the cache that is sent.
    const Case cases[] = {
        {"another channel's save", save(MakeBookmark("b9", "rec", "2", "Other")), "b1,b3", "First,Third", -1},
        {"another device's save", save(MakeBookmark("b9", "cam", "1", "Other")), "b1,b3", "First,Third", -1},
        {"a new one is appended", save(MakeBookmark("a0", "rec", "1", "New")), "b1,b3,a0", "First,Third,New", -1},
        {"a saved one keeps its row", save(later), "b1,b3", "First,Renamed", 1},
        {"other channels' removals", remove({"b2", "b4", "zz"}), "b1,b3", "First,Third", -1},
        {"own removals", remove({"b2", "b1"}), "b3", "Third", -1},
        {"every own row", remove({"b3", "b1"}), "", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sending the cache and selecting again undoes the previous case: without it the appended
        // a0 would still be listed when the next case expects "b1,b3".
        Cache();
        model.onSelectedChannelChanged("rec", "1");
        // Created after the selection, so that only signals caused by the event are counted.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        ScriptedBridge::Send(c.event);
        EXPECT_EQ(Ids(model), c.ids);
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row) {
            names << model.index(row).data(BookmarkModel::NameRole).toString();
        }
        EXPECT_EQ(names.join(',').toStdString(), c.names);
        // Appending and removing rows must not be reported as changed data, so dataChanged stays
        // silent for everything but the update in place.
        if (c.changedRow < 0) {
            EXPECT_EQ(changed.size(), 0);
            continue;
        }
        ASSERT_EQ(changed.size(), 1);
        // The arguments are the top left index, the bottom right index and the roles. Both indexes
        // on row 1 mean that b3 alone is announced and b1 is not.
        EXPECT_EQ(changed[0][0].toModelIndex().row(), c.changedRow);
        EXPECT_EQ(changed[0][1].toModelIndex().row(), c.changedRow);
        EXPECT_EQ(changed[0][2].value<QVector<int>>(),
                  (QVector<int>{BookmarkModel::NameRole, BookmarkModel::DescriptionRole, BookmarkModel::TagsRole}));
        EXPECT_EQ(model.index(c.changedRow).data(BookmarkModel::EndTimeRole).toLongLong(), later.endTime);
    }
}

TEST_F(Bookmarks, ANewBookmarkHasAFreshIdTheDefaultNameAndNoSelectedRow) {
    model.onSelectedChannelChanged("rec", "1");
    // Selects b1 first, so that the new bookmark has a selection to take away.
    model.setId("b1");
    EXPECT_EQ(Selected(model), "b1");
    // Both spies start after setId, whose own signals would otherwise be counted.
    QSignalSpy names(&model, &BookmarkModel::nameChanged);
    QSignalSpy selection(&model, &QAbstractItemModel::dataChanged);
    model.newBookmark("rec", "1", 3, 1000, 9000);
    const QString first = model.id();
    // The id has the text form of a UUID in lower-case hex, without the braces that QUuid writes
    // by default.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(first)
                    .hasMatch())
        << first.toStdString();
    EXPECT_EQ(model.name(), "Bookmark");
    EXPECT_EQ(model.description(), "");
    EXPECT_EQ(model.tags(), "");
    EXPECT_EQ(model.startTime(), 1000);
    EXPECT_EQ(model.endTime(), 9000);
    EXPECT_EQ(model.currentBookmark().overlappedID, 3);
    EXPECT_TRUE(model.currentBookmark().image.empty());
    EXPECT_EQ(names.size(), 1);
    // One signal with SelectedRole alone: b1 loses its selection because the fresh id matches no
    // row, and no other data of the rows is announced.
    ASSERT_EQ(selection.size(), 1);
    EXPECT_EQ(selection[0][2].value<QVector<int>>(), QVector<int>{BookmarkModel::SelectedRole});
    EXPECT_EQ(Selected(model), "");
    // The same device, channel and range again must still give another id.
    model.newBookmark("rec", "1", -1, 1000, 9000);
    EXPECT_NE(model.id(), first);
}

TEST_F(Bookmarks, WritingAnIdLoadsTheCachedBookmarkOrReplacesOnlyTheId) {
    model.onSelectedChannelChanged("rec", "1");
    struct Case {
        const char* id;
        const char* name;
        const char* selected;
    };
    // The order matters, because a case can show what the one before left behind: "unknown" keeps
    // "Third" from b3, and the empty id keeps "First" from b1. Moving a case changes the names to
    // expect.
    const Case cases[] = {
        {"b3", "Third", "b3"},
        {"unknown", "Third", ""}, // the other fields stay as they were
        {"b1", "First", "b1"},
        {"", "First", ""}, // an empty id selects no row
        {"b2", "Second", ""}, // another channel's bookmark: cached, in no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // One nameChanged per write, also when the id is not cached and the name stays the same.
        QSignalSpy names(&model, &BookmarkModel::nameChanged);
        model.setId(c.id);
        EXPECT_EQ(model.id(), c.id);
        EXPECT_EQ(model.name(), c.name);
        EXPECT_EQ(names.size(), 1);
        EXPECT_EQ(Selected(model), c.selected);
    }
}

TEST_F(Bookmarks, SaveAndRemoveSendTheirRequestsLogTheReplyAndLeaveTheRows) {
    model.onSelectedChannelChanged("rec", "1");
    struct Case {
        ErrorCode code;
        const char* log;
    };
    // Success and refusal run through the same steps. The only expected difference is the isFailed
    // value in the log; requests and rows are the same.
    for (const Case& c : {Case{NoError, "isFailed=false"}, Case{PermissionDenied, "isFailed=true"}}) {
        SCOPED_TRACE(c.log);
        // The answers are set before anything is sent, since each reply takes the code scripted
        // for its request.
        ScriptedBridge::Service().AnswerCode("SaveBookmark", c.code);
        ScriptedBridge::Service().AnswerCode("RemoveBookmarks", c.code);
        LogCapture log(spdlog::level::info);
        // Taken anew in each pass, so the counts of one request below hold in the second pass as
        // well.
        CallMark mark;
        model.newBookmark("rec", "1", 2, 5000, 8000);
        model.setName("Door");
        model.setDescription("opened");
        model.setTags("night");
        // Replaces the 8000 given to newBookmark, so the 9000 expected in the request proves that
        // later edits are sent.
        model.setEndTime(9000);
        QImage picture(192, 108, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        model.setThumbnailImage(picture);
        model.saveBookmark();
        model.removeBookmark("b1");
        // The requests and the log lines of their replies are checked only after the bridge has
        // settled.
        ScriptedBridge::Settle();
        const auto saves = mark.Requests<Core::SaveBookmarkRequest>("SaveBookmark");
        ASSERT_EQ(saves.size(), 1u);
        const Core::Bookmark& sent = saves[0]->bookmark;
        EXPECT_EQ(QString::fromStdString(sent.bookmarkID), model.id());
        EXPECT_EQ(sent.deviceID + "_" + sent.channelID, "rec_1");
        EXPECT_EQ(sent.name + "|" + sent.description + "|" + sent.tag, "Door|opened|night");
        EXPECT_EQ(sent.startTime, 5000);
        EXPECT_EQ(sent.endTime, 9000);
        EXPECT_EQ(sent.overlappedID, 2);
        // Guards the two reads below; an ASSERT is needed because going on with a shorter image
        // would index past its end.
        ASSERT_GT(sent.image.size(), 2u);
        EXPECT_EQ(sent.image[0], 0xFF); // a JPEG
        EXPECT_EQ(sent.image[1], 0xD8);
        // Decoding the whole image shows that more than the two leading bytes is valid.
        EXPECT_FALSE(QImage::fromData(sent.image.data(), static_cast<int>(sent.image.size()), "JPG").isNull());
        const auto removals = mark.Requests<Core::RemoveBookmarksRequest>("RemoveBookmarks");
        ASSERT_EQ(removals.size(), 1u);
        EXPECT_EQ(removals[0]->bookmarkIDs, std::vector<std::string>{"b1"});
        EXPECT_TRUE(log.Contains(std::string("saveBookmark, ") + c.log)) << log.Text();
        EXPECT_TRUE(log.Contains(std::string("removeBookmark, ") + c.log)) << log.Text();
        EXPECT_EQ(Ids(model), "b1,b3"); // only the service's events change the list
    }
}

TEST_F(Bookmarks, RefreshingTheVisibleRangeChangesNothing) {
    model.onSelectedChannelChanged("rec", "1");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // The cached bookmarks start at 1'700'000'000'000, far outside 0 to 1'000'000, so a model that
    // filtered its rows by the visible range would lose both.
    model.refreshBookmarkDataList(0, 1'000'000, 800.0f);
    EXPECT_EQ(changed.size() + reset.size(), 0);
    EXPECT_EQ(Ids(model), "b1,b3");
}

} // namespace
} // namespace Vantora::Test::Editors
