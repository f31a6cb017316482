/*
 * Tests the export dialog's model and the list of running exports on the real export queue, with
 * scripted controls in place of media. A started export becomes a request in FileWriteManager,
 * which ExportSeams records; once the item runs, its control appears in `controls`, and the test
 * ends the export by emitting that control's signals. The progress model turns the queue's changes
 * into rows. Queue and progress model are single instances shared by the tests, so the progress
 * tests clear old rows first and stop what is left at the end. Much of this travels through posted
 * events, which is why Drain stands between a step and its checks.
 */
#include "ExportTestSupport.h"

#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "LogCapture.h"
#include "MediaWriter/ExportFileWriterFactory.h"
#include "Export/ExportMediaItem.h"
#include "Export/FileWriteManager.h"
#include "ViewModel/ExportVideoProgressModel.h"
#include "ViewModel/MediaController/ExportVideoModel.h"

#include <QSignalSpy>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace Vantora::Test::Export {
namespace {

using Media::VantoraMediaParam;

// Handling one posted event can post the next, so a single run may leave work behind. Five runs
// are a fixed limit, not a wait for an empty queue: a longer chain of events would need more.
void Drain() {
    for (int i = 0; i < 5; ++i) {
        RunPostedEvents();
    }
}

// The devices are sent once for the suite, while every test gets new seams and a new model with a
// range of 60 seconds. The seams are declared before the model, so they are in place before it is
// built and outlive it.
class ExportVideoModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SendDevices(); }
    void SetUp() override {
        model.setFilePath("/exports");
        model.setFileName("clip.mkv");
        model.setFromDateTime(QDateTime::fromMSecsSinceEpoch(1000));
        model.setToDateTime(QDateTime::fromMSecsSinceEpoch(61000));
    }
    // Names in the order in which the queue took the requests, so back() is the latest one.
    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const auto& request : seams.requests) {
            names.push_back(request.fileName.toStdString());
        }
        return names;
    }

    ExportSeams seams;
    ExportVideoModel model;
};

TEST_F(ExportVideoModelTest, RequestCarriesTheRangeFileResolutionAndPassword) {
    auto player = CameraPlayer("d1", "2");
    model.setEnableHighResolution(false);
    model.setUsePassword(true);
    model.setPassword("Secret123");
    model.startExport(player.get());
    ASSERT_EQ(seams.requests.size(), 1u);
    const auto& r = seams.requests[0];
    EXPECT_EQ(r.deviceId, "d1");
    EXPECT_EQ(r.channelId, "2");
    // The date-times set in SetUp come back as the milliseconds they were made from.
    EXPECT_EQ(r.startTime, 1000);
    EXPECT_EQ(r.endTime, 61000);
    EXPECT_EQ(r.filePath, "/exports");
    EXPECT_EQ(r.fileName, "clip.mkv");
    EXPECT_EQ(r.streamType, VantoraMediaParam::BackupLow);
    EXPECT_TRUE(r.usePassword);
    EXPECT_EQ(r.password, "Secret123");
    // Only the resolution changes between the two exports, so the different stream type can come
    // from nothing else.
    model.setEnableHighResolution(true);
    model.startExport(player.get());
    ASSERT_EQ(seams.requests.size(), 2u);
    EXPECT_EQ(seams.requests[1].streamType, VantoraMediaParam::BackupHigh);
}

// The dialog starts at high resolution without a password, and so does its first export.
TEST_F(ExportVideoModelTest, AFreshDialogExportsInHighResolutionWithoutPassword) {
    // Checks the getters and then the request, so a default that is shown but not passed on would
    // be noticed.
    EXPECT_TRUE(model.enableHighResolution());
    EXPECT_FALSE(model.usePassword());
    auto player = CameraPlayer("d1", "1");
    model.startExport(player.get());
    ASSERT_EQ(seams.requests.size(), 1u);
    EXPECT_EQ(seams.requests[0].streamType, VantoraMediaParam::BackupHigh);
    EXPECT_FALSE(seams.requests[0].usePassword);
}

TEST_F(ExportVideoModelTest, MultiChannelExportNamesEachFileAfterItsChannelSafely) {
    auto gate = CameraPlayer("d1", "1");
    auto yard = CameraPlayer("d1", "2");
    auto dock = CameraPlayer("d1", "3");
    // A player of a local file has no channel to export. It sits between Gate and Yard to show
    // that it is left out and that the later players move up.
    Media::VantoraMediaPlayer file;
    file.setLocalResourceType(QUrl::fromLocalFile("/tmp/a.mkv"));
    model.setMultiChannelPlayerList({QVariant::fromValue<QObject*>(gate.get()), QVariant::fromValue<QObject*>(&file),
                                     QVariant::fromValue<QObject*>(yard.get()),
                                     QVariant::fromValue<QObject*>(dock.get())});
    // Indexes count the cameras alone: 0 is Gate, 1 is Yard, 2 is Dock. Indexes outside 0 to 2
    // give an empty name.
    ASSERT_EQ(model.getMultiChannelCount(), 3);
    EXPECT_EQ(model.getChannelName(0), "Gate");
    EXPECT_EQ(model.getChannelName(2), "Dock/../x");
    EXPECT_EQ(model.getChannelName(3), "");
    EXPECT_EQ(model.getChannelName(-1), "");

    model.startMultichannelExport({true, false});  // not one flag per player: nothing
    EXPECT_TRUE(seams.requests.empty());
    // Flags go by the same indexes: the first and third pick Gate and Dock. The channel name goes
    // between the base name and the extension, and each slash in it becomes an underscore, so
    // "Dock/../x" gives "clip_Dock_.._x.mkv" and cannot lead into another folder.
    model.startMultichannelExport({true, false, true});
    EXPECT_EQ(fileNames(), (std::vector<std::string>{"clip_Gate.mkv", "clip_Dock_.._x.mkv"}));

    model.setFileName("clip");
    model.startMultichannelExport({false, true, false});
    EXPECT_EQ(fileNames().back(), "clip_Yard.clip");
    // One device: the queue runs them one after another.
    Drain();
    // Three requests have been queued by now, Gate, Dock and Yard, all for d1, yet only one has a
    // control.
    EXPECT_EQ(seams.controls.size(), 1u);
}

TEST_F(ExportVideoModelTest, OnlyCameraTilesExportAndAPlayingCameraGoesBackToLive) {
    LogCapture log;
    Media::VantoraMediaPlayer file;
    file.setLocalResourceType(QUrl::fromLocalFile("/tmp/a.mkv"));
    model.startExport(&file);
    EXPECT_TRUE(seams.requests.empty());
    EXPECT_EQ(log.Count("ExportVideoModel::startExport() invalid source type"), 1);

    // Both players have the same stream type, so the different outcome comes from the devices: d1
    // is cached as a camera, d2 as a recorder.
    auto camera = CameraPlayer("d1", "1", VantoraMediaParam::PlaybackHigh);
    auto recorder = CameraPlayer("d2", "1", VantoraMediaParam::PlaybackHigh);
    // The recorder goes first, so that a count of zero can be checked before the camera writes the
    // line.
    model.startExport(recorder.get());
    EXPECT_EQ(log.Count("changeCameraStream(), streamType=0"), 0);
    model.startExport(camera.get());
    EXPECT_EQ(log.Count("changeCameraStream(), streamType=0"), 1);
    // One request each for recorder and camera; the local file added none.
    EXPECT_EQ(seams.requests.size(), 2u);
}

TEST_F(ExportVideoModelTest, FreeSpaceInWholeMebibytes) {
    // Bytes are divided by 1'048'576 and rounded down: 52'428'800 gives 50, and one byte less than
    // 2048 MiB gives 2047. An unreadable volume keeps its -1. The int64_t matters, as 2048 *
    // 1048576 is 2'147'483'648 and does not fit a 32-bit int.
    const std::vector<std::pair<int64_t, int>> cases = {
        {-1, -1}, {0, 0}, {52428800, 50}, {int64_t(2048) * 1048576 - 1, 2047}, {int64_t(2048) * 1048576, 2048}};
    for (const auto& [bytes, mebibytes] : cases) {
        seams.freeBytes = bytes;
        EXPECT_EQ(model.getMbytesAvailable(), mebibytes) << bytes;
    }
}

// Unreadable, below 50 MiB, below 2 GiB, from 2 GiB on: each border is the first value of
// the next outcome.
TEST_F(ExportVideoModelTest, FreeSpaceIsRefusedAskedOrGoneAheadAtItsBorders) {
    constexpr int64_t MiB = 1048576;
    // The borders are compared in bytes: 50 MiB is 52'428'800 and still asks, while one byte less
    // refuses. Zero is a known amount and refuses, unlike -1, which means unknown.
    const std::vector<std::pair<int64_t, ExportVideoModel::FreeSpaceDecision>> cases = {
        {-1, ExportVideoModel::FreeSpaceUnknown},          {0, ExportVideoModel::FreeSpaceRefuse},
        {50 * MiB - 1, ExportVideoModel::FreeSpaceRefuse}, {50 * MiB, ExportVideoModel::FreeSpaceAsk},
        {2048 * MiB - 1, ExportVideoModel::FreeSpaceAsk},  {2048 * MiB, ExportVideoModel::FreeSpaceGo},
    };
    for (const auto& [bytes, decision] : cases) {
        seams.freeBytes = bytes;
        EXPECT_EQ(model.freeSpaceDecision(), decision) << bytes;
    }
}

// The first export of a fresh account proposes a folder that is not there yet: it is made,
// with its parents; one that cannot be made (a file stands in the way) is refused.
TEST_F(ExportVideoModelTest, AMissingFolderIsMadeBeforeTheDialogOpensThere) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Two levels are missing, so the parent has to be made as well.
    const QString documents = home.path() + "/Documents/exports";
    EXPECT_TRUE(model.makeFolder(documents));
    EXPECT_TRUE(QFileInfo(documents).isDir());
    // A folder that already exists counts as success, so the call can be repeated.
    EXPECT_TRUE(model.makeFolder(documents));
    // A plain file where a parent folder would have to be makes the path impossible to create.
    QFile blocking(home.path() + "/file");
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    EXPECT_FALSE(model.makeFolder(home.path() + "/file/exports"));
    EXPECT_FALSE(model.makeFolder(QString()));
}

// Works on the shared progress model, so rows could pass from one test to the next. TearDown stops
// everything while the seams still exist, because members are destroyed only after it has run.
class ExportProgressModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SendDevices(); }
    // Puts the request straight into the queue, without the dialog's model.
    void request(const char* device, const char* channel) {
        Media::ExportMediaRequest r;
        r.deviceId = device;
        r.channelId = channel;
        r.filePath = "/exports";
        r.fileName = "clip.mkv";
        Media::FileWriteManager::getInstance()->requestVideoExport(r);
    }
    // Reads one role from every row as text; a bool reads "true" or "false". The length of the
    // list also checks the number of rows.
    QStringList column(int role) const {
        QStringList values;
        for (int row = 0; row < progress->rowCount(); ++row) {
            values << progress->data(progress->index(row), role).toString();
        }
        return values;
    }
    void TearDown() override {
        progress->stopAllExportItem();
        Drain();
    }

    ExportSeams seams;
    ExportVideoProgressModel* progress = ExportVideoProgressModel::getInstance();
};

TEST_F(ExportProgressModelTest, RowsFollowTheQueueAndShowingClearsTheFinishedOnes) {
    // Brings in and then removes rows that an earlier test may have left; the row counts below
    // rely on an empty list.
    Drain();
    progress->clearFinishedItem();
    ASSERT_EQ(progress->rowCount(), 0);
    // 257 is Qt::UserRole + 1. The number is checked together with its name, and the signals below
    // are searched for it.
    EXPECT_EQ(progress->roleNames().value(257), "progress");
    QSignalSpy changed(progress, &QAbstractItemModel::dataChanged);
    QSignalSpy finished(progress, &ExportVideoProgressModel::exportFinishedChanged);
    request("d1", "1");
    request("d2", "1");
    request("d1", "2");  // waits behind d1's first
    Drain();
    EXPECT_EQ(column(ExportVideoProgressModel::NameRole), (QStringList{"Gate", "Hall", "Yard"}));
    EXPECT_FALSE(progress->exportFinished());
    // Three rows but two controls: the devices export side by side, and exports of one device take
    // turns. controls[0] belongs to d1's Gate, controls[1] to d2's Hall.
    ASSERT_EQ(seams.controls.size(), 2u);

    // One export ends well and one fails at 30, which its row must keep. Both signals go out
    // before the events run.
    emit seams.controls[0]->progressChanged(100);
    emit seams.controls[0]->writeFinished(Media::FileWriterBase::NoError);
    emit seams.controls[1]->progressChanged(30);
    emit seams.controls[1]->writeFinished(Media::FileWriterBase::FileWriteFailed);
    Drain();
    EXPECT_EQ(column(ExportVideoProgressModel::ProgressRole), (QStringList{"100", "30", "0"}));
    EXPECT_EQ(column(ExportVideoProgressModel::IsFailedRole), (QStringList{"false", "true", "false"}));
    // How many dataChanged signals arrive is left open; it is enough that some signal names role
    // 257 and some signal names 258.
    bool sawProgress = false;
    bool sawFailed = false;
    for (const auto& args : changed) {
        const auto roles = args[2].value<QVector<int>>();
        sawProgress = sawProgress || roles.contains(257);
        sawFailed = sawFailed || roles.contains(258);
    }
    EXPECT_TRUE(sawProgress && sawFailed);

    // Takes away failed rows as well as completed ones, so Hall goes along with Gate and only Yard
    // stays.
    progress->clearFinishedItem();
    EXPECT_EQ(column(ExportVideoProgressModel::NameRole), QStringList{"Yard"});
    ASSERT_EQ(seams.controls.size(), 1u);  // the waiting one started
    EXPECT_FALSE(progress->exportFinished());

    progress->stopExportItem(5);  // outside the rows: nothing
    EXPECT_EQ(progress->rowCount(), 1);
    ScriptedExportControl* last = seams.controls[0];
    // Sets the pointer to null when the control dies, so the check below never touches a deleted
    // object.
    QObject::connect(last, &QObject::destroyed, [&] { last = nullptr; });
    progress->stopExportItem(0);
    EXPECT_EQ(progress->rowCount(), 0);
    // Checked before Drain, so the control has to be destroyed within stopExportItem and not by a
    // later event.
    EXPECT_EQ(last, nullptr);  // stopped: closed and gone
    Drain();
    EXPECT_TRUE(progress->exportFinished());
    // At least two changes: to false when the exports began and to true when the last one was
    // gone.
    EXPECT_GE(finished.count(), 2);
}

// A failed row says why, from the cause the export ended with.
TEST_F(ExportProgressModelTest, AFailedRowSaysWhy) {
    using Item = Media::ExportMediaItem;
    using Writer = Media::FileWriterBase;
    QTemporaryDir writable;
    ASSERT_TRUE(writable.isValid());
    // Never made: missing whatever the machine's own folders are.
    const QString missing = writable.path() + "/no/such/folder";
    struct Case {
        const char* name;
        int64_t freeBytes;
        QString folder;
        std::function<void(ScriptedExportControl*)> end;  // null: the export fails at its start
        int failure;
    };
    // Makes the ending for a case that differs only in the writer's error code.
    const auto written = [](Writer::ErrorCode code) {
        return [code](ScriptedExportControl* control) { emit control->writeFinished(code); };
    };
    // Some causes need more than the error code. FileWriteFailed means FolderNotWritable if the
    // folder is missing and WriteFailed if it exists; Timeout means StreamStopped if no file is
    // reported and PartlyWritten if there is one. The first two cases fail on the free space, 1000
    // bytes or unreadable, before any control signal; the others have 1 TiB free.
    const Case cases[] = {
        {"too little space", 1000, writable.path(), nullptr, Item::DiskFull},
        {"unreadable volume", -1, missing, nullptr, Item::FolderNotWritable},
        {"recorder refused", int64_t(1) << 40, writable.path(),
         [](ScriptedExportControl* control) { emit control->openResult(Media::MediaControlBase::ResourceError); },
         Item::DeviceRefused},
        {"stream stopped", int64_t(1) << 40, writable.path(), written(Writer::Timeout), Item::StreamStopped},
        {"stream stopped after a file was written", int64_t(1) << 40, writable.path(),
         [](ScriptedExportControl* control) {
             // Set before the signal, so that the file is already reported when the export ends.
             control->files = QStringList{"/exports/clip.mkv"};
             emit control->writeFinished(Writer::Timeout);
         },
         Item::PartlyWritten},
        {"disk filled", int64_t(1) << 40, writable.path(), written(Writer::DiskFull), Item::DiskFull},
        {"folder missing", int64_t(1) << 40, missing, written(Writer::FileWriteFailed), Item::FolderNotWritable},
        {"write failed", int64_t(1) << 40, writable.path(), written(Writer::FileWriteFailed), Item::WriteFailed},
        {"no extension", int64_t(1) << 40, writable.path(), written(Writer::SetupFailed), Item::UnsupportedName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drain();
        // Removes the previous case's failed row, since each column below must hold exactly one
        // value.
        progress->clearFinishedItem();
        // Set before the request, because the space is looked at when the export starts.
        seams.freeBytes = c.freeBytes;
        Media::ExportMediaRequest r;
        r.deviceId = "d1";
        r.channelId = "1";
        r.filePath = c.folder;
        r.fileName = "clip.mkv";
        Media::FileWriteManager::getInstance()->requestVideoExport(r);
        Drain();
        if (c.end) {
            // Exactly one control also shows that those of earlier cases are gone, so index 0 is
            // this case's own.
            ASSERT_EQ(seams.controls.size(), 1u);
            c.end(seams.controls[0]);
            Drain();
        }
        EXPECT_EQ(column(ExportVideoProgressModel::IsFailedRole), QStringList{"true"});
        EXPECT_EQ(column(ExportVideoProgressModel::FailureRole), QStringList{QString::number(c.failure)});
        // Only a file cut short is named.
        EXPECT_EQ(column(ExportVideoProgressModel::FilePathRole),
                  QStringList{c.failure == Item::PartlyWritten ? "/exports/clip.mkv" : ""});
    }
    EXPECT_EQ(progress->roleNames().value(ExportVideoProgressModel::FailureRole), "failure");
}

TEST_F(ExportProgressModelTest, StopAllStopsRunningAndWaitingExports) {
    Drain();
    progress->clearFinishedItem();
    // Both exports are for d1, so one runs and the other waits behind it; stopping has to reach
    // both.
    request("d1", "1");
    request("d1", "2");
    Drain();
    ASSERT_EQ(progress->rowCount(), 2);
    progress->stopAllExportItem();
    EXPECT_EQ(progress->rowCount(), 0);
    // The queue itself must be empty at once, before any posted event has run.
    EXPECT_TRUE(Media::FileWriteManager::getInstance()->getAllExportMediaList().isEmpty());
    Drain();
    // Still empty after the events have run: stopping the first export must not let the waiting
    // one start.
    EXPECT_TRUE(seams.controls.empty());
    EXPECT_TRUE(progress->exportFinished());
}

} // namespace
} // namespace Vantora::Test::Export
