/*
 * Tests the export queue behind FileWriteManager with a scripted control that records what it is
 * asked and does no real export work. The fixture installs a control factory and a free-space
 * probe, requests exports through the manager, and then ends them by emitting the control's
 * signals by hand. Slots and deletions are delivered when a test pumps posted events, mostly
 * through drain(), so a check on their effects has to follow one. The manager is a singleton
 * shared by the tests, so each fixture must empty it and remove its hooks before it goes away.
 * Schedules and space limits are table-driven, and the last test checks the choice of file writer
 * without the fixture.
 */
#include "LogCapture.h"
#include "MediaSourceFrameQueue.h"
#include "MediaWriter/ExportFileWriterFactory.h"
#include "Export/ExportMediaControlBase.h"
#include "Export/ExportMediaItem.h"
#include "Export/FileWriteManager.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Media {
namespace {

// Records what the item asks; the test answers through the control's own signals.
class ScriptedExportControl : public ExportMediaControlBase {
public:
    // A control adds itself to the list for as long as it exists, so the list's contents are the
    // exports that currently hold a control. The list is not owned and must outlive every control
    // in it.
    explicit ScriptedExportControl(QObject* parent, std::vector<ScriptedExportControl*>* live)
        : ExportMediaControlBase(parent), m_live(live) {
        m_live->push_back(this);
    }
    // Erasing needs a valid position, so the control must still be in the list here; nothing else
    // may remove it.
    ~ScriptedExportControl() override { m_live->erase(std::find(m_live->begin(), m_live->end(), this)); }

    FrameSourceBase* source() const override { return nullptr; }
    void open() override { calls.push_back("open"); }
    void close() override { calls.push_back("close"); }
    void setSpeed(float, qint64) override {}
    void seek(qint64) override {}
    void play(qint64) override {}
    void pause() override {}
    void step(bool, qint64) override {}
    void setExportParam(VantoraMediaParam::StreamType streamType, QString deviceId, QString channelId, int trackId,
                        qint64 startTime, qint64 endTime) override {
        calls.push_back("setExportParam " + std::to_string(streamType) + " " + deviceId.toStdString() + " " +
                        channelId.toStdString() + " " + std::to_string(trackId) + " " + std::to_string(startTime) +
                        " " + std::to_string(endTime));
        // Set here and nowhere else, so the control cannot be looked up by channel before this
        // call, and running() would throw on the empty name.
        channel = channelId.toStdString();
    }
    void initializeFileWriter(QString folder, QString fileName, bool usePassword, QString password) override {
        // An empty password still leaves the separator behind, so the record ends in "0 " with a
        // trailing space.
        calls.push_back("initializeFileWriter " + folder.toStdString() + " " + fileName.toStdString() + " " +
                        (usePassword ? "1 " : "0 ") + password.toStdString());
    }

    QStringList writtenFiles() const override { return files; }

    std::vector<std::string> calls;
    std::string channel;
    QStringList files;  // what the writer has finished

private:
    std::vector<ScriptedExportControl*>* m_live;
};

// Runs the queued slots and the deferred deletions until nothing is left to do.
void drain() {
    // A slot run in one round may post further events, so several rounds are needed. The bound is
    // fixed: a chain longer than five rounds would need a higher count.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        // Deferred deletions get their own call because, with no event loop running, a plain
        // sendPostedEvents can leave them pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class ExportQueue : public ::testing::Test {
protected:
    void SetUp() override {
        ExportMediaItem::setControlFactory(
            [this](QObject* parent) -> ExportMediaControlBase* { return new ScriptedExportControl(parent, &controls); });
        // The probe reads freeBytes when it is called, so a test can still change the value after
        // SetUp, as long as it does so before the request.
        SetAvailableBytesProbe([this](const QString&) { return freeBytes; });
    }
    void TearDown() override {
        // Exports left in the singleton would keep their devices busy in the next test.
        for (ExportMediaItem* item : manager->getAllExportMediaList()) {
            manager->stopVideoExport(item);
        }
        // Has to run while the controls list still exists, because dying controls write to it. The
        // hooks are cleared afterwards, since stopping a running export can start a waiting one
        // that still needs the factory. Both hooks capture this fixture and must not outlive it.
        drain();
        ExportMediaItem::setControlFactory({});
        SetAvailableBytesProbe({});
    }

    // Request i exports channel "c<i>" of device "d<device>".
    void request(int i, int device) {
        ExportMediaRequest r;
        r.deviceId = QString("d%1").arg(device);
        r.channelId = QString("c%1").arg(i);
        r.trackId = 3;
        r.startTime = 1000;
        r.endTime = 61000;
        r.filePath = "/exports";
        r.fileName = "clip.mkv";
        r.streamType = VantoraMediaParam::BackupHigh;
        manager->requestVideoExport(r);
    }
    // Gives null for a request that is still waiting or has already ended, so signals can be
    // emitted only for a running one.
    ScriptedExportControl* controlOf(int i) {
        for (auto* control : controls) {
            if (control->channel == "c" + std::to_string(i)) {
                return control;
            }
        }
        return nullptr;
    }
    // Sorted by request number, so expectations do not depend on the order in which controls were
    // created.
    std::vector<int> running() {
        std::vector<int> out;
        for (auto* control : controls) {
            out.push_back(std::stoi(control->channel.substr(1)));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // An item without a control has not started. The result keeps the manager's list order, so
    // comparing it checks the order too.
    std::vector<int> waiting() {
        std::vector<int> out;
        for (ExportMediaItem* item : manager->getAllExportMediaList()) {
            if (item->control() == nullptr) {
                out.push_back(item->request().channelId.mid(1).toInt());
            }
        }
        return out;
    }
    ExportMediaItem* itemOf(int i) {
        for (ExportMediaItem* item : manager->getAllExportMediaList()) {
            if (item->request().channelId == QString("c%1").arg(i)) {
                return item;
            }
        }
        return nullptr;
    }

    FileWriteManager* manager = FileWriteManager::getInstance();
    std::vector<ScriptedExportControl*> controls;
    // 2^40 bytes, far above the limit, so space plays no part unless a test lowers it.
    int64_t freeBytes = int64_t(1) << 40;
};

// Half-open: range(0, 4) gives 0, 1, 2, 3.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) {
        out.push_back(i);
    }
    return out;
}

// What happens to request `index` after the requests were made.
struct Action {
    // StopsEarly: the stream falls silent before the end, after the writer finished a file;
    // StopsBeforeAFile: before it had any.
    enum Kind { Complete, Fail, OpenFails, Stop, StopsEarly, StopsBeforeAFile } kind;
    int index;
};

// The running lists must be written in ascending order to match running(); the numbers in them are
// request indexes, not devices.
struct ScheduleCase {
    const char* name;
    std::vector<int> devices;  // request i is for device devices[i]
    std::vector<int> runningFirst;
    std::vector<Action> actions;
    std::vector<int> runningAfter;
    std::vector<int> waitingAfter;
    int endAll;  // endExportAll announcements
    int completed;  // endExport(folder) announcements
};

// Lets a failing case be printed by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const ScheduleCase& c) {
    return out << c.name;
}

std::vector<int> devicesPlus(std::vector<int> base, std::vector<int> more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

class ExportSchedule : public ExportQueue, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(ExportSchedule, RunsAtMostSixteenAndOnePerDevice) {
    const ScheduleCase& c = GetParam();
    QSignalSpy endAll(manager, &FileWriteManager::endExportAll);
    QSignalSpy completed(manager, &FileWriteManager::endExport);
    for (size_t i = 0; i < c.devices.size(); ++i) {
        request(static_cast<int>(i), c.devices[i]);
    }
    drain();
    EXPECT_EQ(running(), c.runningFirst);
    for (const Action& action : c.actions) {
        switch (action.kind) {
        case Action::Complete: emit controlOf(action.index)->writeFinished(FileWriterBase::NoError); break;
        case Action::Fail: emit controlOf(action.index)->writeFinished(FileWriterBase::DiskFull); break;
        case Action::OpenFails: emit controlOf(action.index)->openResult(MediaControlBase::ResourceError); break;
        case Action::Stop: manager->stopVideoExport(itemOf(action.index)); break;
        case Action::StopsEarly:
            // Set before the signal, so that whatever reads writtenFiles() in response already
            // finds the file.
            controlOf(action.index)->files = QStringList{"/exports/clip.mkv"};
            emit controlOf(action.index)->writeFinished(FileWriterBase::Timeout);
            break;
        case Action::StopsBeforeAFile: emit controlOf(action.index)->writeFinished(FileWriterBase::Timeout); break;
        }
        // Later actions may target an export that this one lets start: in
        // RefusedOpenFreesTheDevice, request 1 has no control until request 0 has failed.
        drain();
    }
    EXPECT_EQ(running(), c.runningAfter);
    EXPECT_EQ(waiting(), c.waitingAfter);
    EXPECT_EQ(endAll.count(), c.endAll);
    EXPECT_EQ(completed.count(), c.completed);
    for (int i = 0; i < completed.count(); ++i) {
        EXPECT_EQ(completed[i][0].toString(), "/exports");
    }
}

// In FreeDeviceOvertakesABusyOne, requests 0 to 15 fill the sixteen places, request 16 wants
// device 0 and request 17 wants device 16. Completing request 5 frees a place, but device 0 is
// still busy with request 0, so 17 starts and 16 keeps waiting. One export completed and others
// remain, hence 0 endExportAll and 1 endExport.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportSchedule,
    ::testing::Values(
        ScheduleCase{"SeventeenthStartsWhenOneEnds", range(0, 17), range(0, 16), {{Action::Complete, 4}},
                     devicesPlus(range(0, 4), range(5, 17)), {}, 0, 1},
        ScheduleCase{"SecondOfADeviceWaitsForTheFirst", {7, 7}, {0}, {{Action::Fail, 0}}, {1}, {}, 0, 0},
        ScheduleCase{"FreeDeviceOvertakesABusyOne", devicesPlus(range(0, 16), {0, 16}), range(0, 16),
                     {{Action::Complete, 5}}, devicesPlus(devicesPlus(range(0, 5), range(6, 16)), {17}), {16}, 0, 1},
        ScheduleCase{"StoppingAWaitingExportIsSilent", {1, 1}, {0}, {{Action::Stop, 1}}, {0}, {}, 0, 0},
        ScheduleCase{"StoppingTheLastExportAnnouncesTheEnd", {1, 1}, {0}, {{Action::Stop, 1}, {Action::Stop, 0}}, {}, {},
                     1, 0},
        ScheduleCase{"StoppingARunningExportStartsTheNextOfItsDevice", {1, 1, 2}, {0, 2}, {{Action::Stop, 0}}, {1, 2},
                     {}, 0, 0},
        ScheduleCase{"RefusedOpenFreesTheDevice", {1, 1}, {0}, {{Action::OpenFails, 0}, {Action::Complete, 1}}, {}, {},
                     1, 1},
        // A failure still, but the file it left is shown in the folder's tree.
        ScheduleCase{"AStreamThatStopsEarlyShowsTheFileItLeft", {1, 1}, {0}, {{Action::StopsEarly, 0}}, {1}, {}, 0, 1},
        ScheduleCase{"AStreamThatStopsBeforeAnyFileShowsNothing", {1, 1}, {0}, {{Action::StopsBeforeAFile, 0}}, {1}, {},
                     0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportQueue, ItemHandsTheRequestToItsControlInOrderAndClosesItAtTheEnd) {
    QSignalSpy added(manager, &FileWriteManager::exportMediaItemAdded);
    request(0, 1);
    ASSERT_EQ(added.count(), 1);
    ScriptedExportControl* control = controlOf(0);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->calls, (std::vector<std::string>{"setExportParam 7 d1 c0 3 1000 61000",
                                                        "initializeFileWriter /exports clip.mkv 0 ", "open"}));
    auto* item = added[0][0].value<ExportMediaItem*>();
    QSignalSpy progress(item, &ExportMediaItem::progressChanged);
    QSignalSpy ended(item, &ExportMediaItem::endExport);
    emit control->progressChanged(42);
    drain();
    EXPECT_EQ(item->progress(), 42);
    ASSERT_EQ(progress.count(), 1);
    std::vector<std::string> closed;
    // The lambda writes to a local by reference, so the control has to be destroyed before the
    // test returns.
    QObject::connect(control, &QObject::destroyed, [&] { closed.push_back("deleted"); });
    emit control->writeFinished(FileWriterBase::NoError);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(ended.count(), 1);
    // The second argument is false when the writer ended with NoError.
    EXPECT_FALSE(ended[0][1].toBool());
    EXPECT_EQ(closed, std::vector<std::string>{"deleted"});
    drain();
}

TEST_F(ExportQueue, ResultsOfAStoppedExportChangeNothing) {
    request(0, 1);
    request(1, 1);
    ScriptedExportControl* first = controlOf(0);
    ASSERT_NE(first, nullptr);
    // The end is under way when the operator stops the export.
    emit first->writeFinished(FileWriterBase::NoError);
    // Nothing is drained between the signal and the stop, so any slot the ending has queued runs
    // only after the item was stopped.
    manager->stopVideoExport(itemOf(0));
    drain();
    EXPECT_EQ(running(), std::vector<int>{1});
    // Request 1 took over the device; its progress must still arrive, unaffected by what was left
    // of request 0.
    emit controlOf(1)->progressChanged(10);
    drain();
    EXPECT_EQ(itemOf(1)->progress(), 10);
}

struct FreeSpaceCase {
    int64_t bytes;
    bool starts;
};

class ExportFreeSpace : public ExportQueue, public ::testing::WithParamInterface<FreeSpaceCase> {};

// A refused request leaves no list entry and no control, yet endExportAll is still announced once
// because nothing remains to export.
TEST_P(ExportFreeSpace, TooLittleFreeSpaceFailsAtOnceWithoutAControl) {
    freeBytes = GetParam().bytes;
    QSignalSpy endAll(manager, &FileWriteManager::endExportAll);
    QSignalSpy completed(manager, &FileWriteManager::endExport);
    request(0, 1);
    drain();
    EXPECT_EQ(controls.size(), GetParam().starts ? 1u : 0u);
    EXPECT_EQ(manager->getAllExportMediaList().size(), GetParam().starts ? 1 : 0);
    EXPECT_EQ(endAll.count(), GetParam().starts ? 0 : 1);
    EXPECT_EQ(completed.count(), 0);
}

// The limit is inclusive: 52428800 bytes (50 * 1024 * 1024) is enough and one byte less is not. A
// negative probe result is refused as well.
INSTANTIATE_TEST_SUITE_P(Edge, ExportFreeSpace,
                         ::testing::Values(FreeSpaceCase{52428800, true}, FreeSpaceCase{52428799, false},
                                           FreeSpaceCase{-1, false}));

TEST(ExportFileWriter, ExtensionPicksTheWriter) {
    Vantora::Test::LogCapture log;
    auto queue = std::make_shared<MediaSourceFrameQueue>();
    // The upper-case extension shows that matching ignores case. The caller owns the returned
    // writer.
    std::unique_ptr<FileWriterBase> mkv(CreateExportFileWriter("a.MKV", queue));
    ASSERT_NE(mkv, nullptr);
    EXPECT_EQ(mkv->GetWriterType(), 1);
    mkv->StopFileWrite();
    std::unique_ptr<FileWriterBase> vzm(CreateExportFileWriter("a.vzm", queue));
    ASSERT_NE(vzm, nullptr);
    EXPECT_EQ(vzm->GetWriterType(), 2);
    vzm->StopFileWrite();
    // An unknown extension, no dot at all, and a dot with nothing after it: each gives null and
    // logs one line, which makes the three counted below.
    for (const char* name : {"a.txt", "a", "a."}) {
        EXPECT_EQ(CreateExportFileWriter(name, queue), nullptr) << name;
    }
    EXPECT_EQ(log.Count("no writer for the file name"), 3);
}

} // namespace
} // namespace Vantora::Media
