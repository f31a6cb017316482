// The three log pages in a real window over the process-wide bridge on the real service, with
// the recorder simulator registered through it: a motion event pushed from the simulator is
// listed on the event log page, the page's filters narrow to it, and each page's export is read
// back with python3's csv module, row for row as the table shows it. In the event search window
// the event plays in a tile, and the simulator is asked to play from the rule's start. Its own executable: once
// released, the bridge's instance does not come back.
#include "QmlWarnings.h"

#include "BridgeSession.h"
#include "LogTestSupport.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "FilePathConveter.h"
#include "ProgramStart.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QmlRegistrations.h"
#include "ViewModel/EventLog/EventLogThread.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using namespace std::chrono_literals;

const std::string kRecorderID = "8d7c6b5a-4e3f-4a2b-9c1d-0e1f2a3b4c5d";

// The pages as the setup window stacks them, one shown at a time, and what the test reads.
const char* const kHarness = R"QML(
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQml.Models 2.15
import "qrc:/Qml/View/Popup/Setup/Log"
import "qrc:/Qml/View/Popup/EventSearch"
Window {
    width: 1280
    height: 760
    visible: true
    property int shown: 0
    readonly property var pages: [eventPage, systemPage, auditPage]
    EventLogView { id: eventPage; anchors.fill: parent; visible: shown === 0 }
    SystemLogView { id: systemPage; anchors.fill: parent; visible: shown === 1 }
    AuditLogView { id: auditPage; anchors.fill: parent; visible: shown === 2 }
    function model(page) { return pages[page].resultView.viewModel }
    function searching(page) { return pages[page].resultView.progress.searching }
    function searchAgain(page) { pages[page].searchRange() }
    function select(tree, sourceIndex) {
        tree.selection.select(tree.treeModel.mapFromSource(sourceIndex), ItemSelectionModel.Select)
    }
    function filterEvents(channel, type) {
        var view = eventPage.resultView
        select(view.deviceTree, view.deviceSource.getModelIndex(channel))
        select(view.eventTree, view.eventSource.getIndexByValue(type))
    }
    function exportPage(page, folder, file) { return pages[page].exporter.exportChosenFile(folder, file) }

    // The event search window over the real viewing grid.
    property var searchWindow: null
    Component { id: searchComponent; EventSearchView { playbackPermission: true } }
    function openSearch() {
        searchWindow = searchComponent.createObject(null)
        searchWindow.show()
        searchWindow.resetFilter()
        searchWindow.searchByFilter()
    }
    function searchModel() { return searchWindow.content.resultView.viewModel }
    function searchSearching() { return searchWindow.content.resultView.progress.searching }
    function playRow(row) { searchWindow.content.playRow(row) }
    function tiles() { return searchWindow.content.playbackView.itemCount }
    function closeSearch() { searchWindow.close(); searchWindow.destroy(); searchWindow = null }
}
)QML";

std::string FormulaSafe(const std::string& text) {
    return !text.empty() && std::string("=+-@\t\r").find(text[0]) != std::string::npos ? "'" + text : text;
}

class LogPagesEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
        EventLogThread::registerQml();
        UseEnglish();
    }

    void SetUp() override {
        std::string error;
        RecorderSimSetup::Options options;
        ASSERT_TRUE(RecorderSimSetup::StartRecorder(m_recorder, m_dir, options, error)) << error;
        ASSERT_TRUE(m_session.Start(error)) << error;
        m_bridge = m_session.Bridge();
    }
    void TearDown() override {
        m_engine.reset();
        m_session.Stop();
    }

    void LoadPages() {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_engine->rootContext()->setContextProperty(QStringLiteral("filePathConveter"), FilePathConveter::getInstance());
        m_engine->loadData(kHarness, QUrl(QStringLiteral("qrc:/LogPagesEndToEnd.qml")));
        ASSERT_EQ(m_engine->rootObjects().size(), 1);
        m_root = m_engine->rootObjects().first();
    }

    QAbstractItemModel* Model(int page) {
        QVariant model;
        QMetaObject::invokeMethod(m_root, "model", Q_RETURN_ARG(QVariant, model), Q_ARG(QVariant, page));
        return qobject_cast<QAbstractItemModel*>(model.value<QObject*>());
    }
    bool Searching(int page) {
        QVariant searching;
        QMetaObject::invokeMethod(m_root, "searching", Q_RETURN_ARG(QVariant, searching), Q_ARG(QVariant, page));
        return searching.toBool();
    }
    // Searches the page again, at most twice a second, until `found` holds: the service commits
    // its log rows every 10 s.
    template <typename Found>
    bool SearchUntil(int page, Found&& found, std::chrono::milliseconds bound = 60s) {
        QElapsedTimer since;
        since.start();
        return WaitPumping(
            [&] {
                if (Searching(page)) {
                    return false;
                }
                if (found(*Model(page))) {
                    return true;
                }
                if (since.elapsed() > 500) {
                    QMetaObject::invokeMethod(m_root, "searchAgain", Q_ARG(QVariant, page));
                    since.restart();
                }
                return false;
            },
            bound);
    }
    // The audit log's CSV writes each comma of a cell as a blank.
    static std::vector<std::vector<std::string>> Shown(const QAbstractItemModel& model, bool blankCommas) {
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            std::vector<std::string> fields;
            for (int column = 0; column < model.columnCount(); ++column) {
                QString text = model.data(model.index(row, column)).toString();
                if (blankCommas) {
                    text.replace(',', ' ');
                }
                fields.push_back(FormulaSafe(text.toStdString()));
            }
            rows.push_back(fields);
        }
        return rows;
    }
    // Exports the page through the dialog's accepted handler and reads the file back.
    std::vector<std::vector<std::string>> Export(int page, const QString& name) {
        QVariant ok;
        const QString file = QDir(m_out.path()).filePath(name);
        QMetaObject::invokeMethod(m_root, "exportPage", Q_RETURN_ARG(QVariant, ok), Q_ARG(QVariant, page),
                                  Q_ARG(QVariant, QUrl::fromLocalFile(m_out.path())),
                                  Q_ARG(QVariant, QUrl::fromLocalFile(file)));
        EXPECT_TRUE(ok.toBool()) << name.toStdString();
        return ReadCsv(file);
    }
    void ExpectExportShowsTheTable(int page, const QString& name, const std::vector<std::string>& header,
                                   bool blankCommas = false) {
        const auto csv = Export(page, name);
        ASSERT_FALSE(csv.empty());
        EXPECT_EQ(csv[0], header);
        const auto shown = Shown(*Model(page), blankCommas);
        ASSERT_EQ(csv.size(), shown.size() + 1) << csv[0][0];
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(csv[i + 1], shown[i]) << i;
        }
    }

    RecorderSimProcess m_recorder;
    TempDir m_dir;
    BridgeSession m_session;
    QCoreServiceManager* m_bridge = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QObject* m_root = nullptr;
    QTemporaryDir m_out;
};

TEST_F(LogPagesEndToEnd, APushedMotionEventIsListedFilteredAndEveryPageExportsItsTable) {
    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    add->deviceID = kRecorderID;
    std::string error;
    ASSERT_TRUE(m_session.SetUpWithRecorder(add, error, false)) << error;
    ASSERT_TRUE(m_recorder.WaitForEventStreams(1, 60s));
    ASSERT_TRUE(m_recorder.PushEvent("MotionDetection", 1, true));

    // The event log page shows with today's search and lists the event once it is stored.
    QmlWarnings warnings;
    LoadPages();
    int found = -1;
    ASSERT_TRUE(SearchUntil(0, [&](const QAbstractItemModel& model) {
        const QHash<int, QByteArray> roles = model.roleNames();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            if (model.data(index, roles.key("deviceIdRole")).toString().toStdString() == kRecorderID &&
                model.data(index, roles.key("EventImageRole")).toString() == "MotionDetection") {
                found = row;
                return true;
            }
        }
        return false;
    }));
    QAbstractItemModel& events = *Model(0);
    const QHash<int, QByteArray> roles = events.roleNames();
    const QString channel = events.data(events.index(found, 0), roles.key("channelIdRole")).toString();
    const QString channelName = events.data(events.index(found, 1)).toString();
    EXPECT_EQ(events.data(events.index(found, 2)).toString(), "Motion detection");

    // Its channel and type in the page's trees narrow the table to such rows.
    QMetaObject::invokeMethod(m_root, "filterEvents", Q_ARG(QVariant, QString::fromStdString(kRecorderID) + "_" + channel),
                              Q_ARG(QVariant, QStringLiteral("MotionDetection")));
    ASSERT_GE(events.rowCount(), 1);
    for (int row = 0; row < events.rowCount(); ++row) {
        EXPECT_EQ(events.data(events.index(row, 1)).toString(), channelName) << row;
        EXPECT_EQ(events.data(events.index(row, 2)).toString(), "Motion detection") << row;
    }
    ExpectExportShowsTheTable(0, "events.csv", {"Date&Time", "Device Name", "Event Type", "Decsription"});

    // In the event search window the event plays in a tile of its grid.
    QMetaObject::invokeMethod(m_root, "openSearch");
    QAbstractItemModel* searched = nullptr;
    int searchedRow = -1;
    ASSERT_TRUE(WaitPumping(
        [&] {
            QVariant busy;
            QMetaObject::invokeMethod(m_root, "searchSearching", Q_RETURN_ARG(QVariant, busy));
            if (busy.toBool()) {
                return false;
            }
            QVariant model;
            QMetaObject::invokeMethod(m_root, "searchModel", Q_RETURN_ARG(QVariant, model));
            searched = qobject_cast<QAbstractItemModel*>(model.value<QObject*>());
            for (int row = 0; searched && row < searched->rowCount(); ++row) {
                if (searched->data(searched->index(row, 0), roles.key("deviceIdRole")).toString().toStdString() ==
                    kRecorderID) {
                    searchedRow = row;
                    return true;
                }
            }
            return false;
        },
        30s));
    const QModelIndex played = searched->index(searchedRow, 0);
    const std::int64_t serviceTime = searched->data(played, roles.key("serviceTimeRole")).toLongLong();
    const std::int64_t deviceTime = searched->data(played, roles.key("deviceTimeRole")).toLongLong();
    // The rule's lead follows the event's age at the double-click: 30 s when it is younger
    // than 30 s, else 5 s; a click on the boundary may see either.
    const auto startAt = [&](std::int64_t now) { return deviceTime - (now - serviceTime < 30000 ? 30000 : 5000); };
    const std::int64_t clickedFrom = QDateTime::currentMSecsSinceEpoch();
    QMetaObject::invokeMethod(m_root, "playRow", Q_ARG(QVariant, searchedRow));
    const std::int64_t clickedTo = QDateTime::currentMSecsSinceEpoch();
    EXPECT_TRUE(WaitPumping(
        [&] {
            QVariant tiles;
            QMetaObject::invokeMethod(m_root, "tiles", Q_RETURN_ARG(QVariant, tiles));
            return tiles.toInt() == 1;
        },
        30s));
    // The recorder is asked to play its recording from that start (to the second).
    std::string play;
    EXPECT_TRUE(WaitPumping(
        [&] {
            const std::string plays = m_recorder.Control("rtsp-plays");
            const std::size_t at = plays.find("playback:clock=");
            if (at == std::string::npos) {
                return false;
            }
            play = plays.substr(at + 15, plays.find('-', at) - at - 15);
            return true;
        },
        60s));
    const QDateTime asked = QDateTime::fromString(QString::fromStdString(play), QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const auto second = [](std::int64_t ms) { return QDateTime::fromMSecsSinceEpoch(ms / 1000 * 1000, Qt::UTC); };
    EXPECT_TRUE(QDateTime(asked.date(), asked.time(), Qt::UTC) == second(startAt(clickedFrom)) ||
                QDateTime(asked.date(), asked.time(), Qt::UTC) == second(startAt(clickedTo)))
        << play << " for device time " << deviceTime;
    QMetaObject::invokeMethod(m_root, "closeSearch");

    // The system and audit pages search as they show and export what they list: the audit
    // log holds the set-up and the registration once they are stored.
    m_root->setProperty("shown", 1);
    ASSERT_TRUE(SearchUntil(1, [](const QAbstractItemModel&) { return true; }));
    ExpectExportShowsTheTable(1, "system.csv", {"Date&Time", "Device Name", "Event Type", "Decsription"});
    m_root->setProperty("shown", 2);
    ASSERT_TRUE(SearchUntil(2, [](const QAbstractItemModel& model) { return model.rowCount() > 0; }));
    ExpectExportShowsTheTable(2, "audit.csv", {"Date&Time", "User", "Device Name", "Log Type", "Decsription"},
                              true);
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();
}

} // namespace
} // namespace Vantora::Test
