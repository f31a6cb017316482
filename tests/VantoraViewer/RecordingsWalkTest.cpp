// What the monitoring screen keeps, walked in German on a fresh account (no Documents folder)
// in the program's own start-up on Xvfb with the display's pointer and keyboard. The recorder
// simulator's clip has one key frame in twenty seconds. A local recording stopped before the
// stream's next key frame says that nothing was saved and leaves no file; the channel, focused
// while the recorder had no recordings, shows the ones added afterwards on its timeline; the
// first export opens Qt's own save dialog, in German, in the proposed Documents folder, which
// it made, and its row says where the file went, which the service's audit log keeps as an
// export; a recording that reached a key frame says "saved" with a file in its folder; and in
// PTZ mode a quick drag of the cross pans the camera and leaves the tile where it was.
// Screenshots: recordings-walk-<stage>.png.
#include "FirstStepsWalk.h"

#include "PictureVariance.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "ViewModel/ExportVideoProgressModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJSValue>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

void saveStage(QQuickWindow* window, const char* stage) {
    save(window, QStringLiteral("recordings-walk-") + QLatin1String(stage) + QStringLiteral(".png"));
}

// What a German operator reads for a text of the program.
QString german(const char* source) { return QCoreApplication::translate("VantoraLinguist", source); }

QString documents() { return QDir::homePath() + QStringLiteral("/Documents"); }

QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

QQuickItem* child(QQuickItem* item, const char* property) {
    return item ? item->property(property).value<QQuickItem*>() : nullptr;
}

QQuickItem* recordButton(QQuickItem* tile) { return child(child(tile, "bottomBar"), "localRecordingButton"); }

QString noticeText(const char* notice) {
    QQuickItem* shown = child(selectedGrid(), notice);
    return shown && shown->isVisible() ? shown->property("text").toString() : QString();
}

// The record bar's drawn segments.
int segmentCount() {
    QObject* graph = find("graphAreaView");
    if (graph == nullptr) {
        return 0;
    }
    QVariant segments = graph->property("segments");
    if (segments.userType() == qMetaTypeId<QJSValue>()) {
        segments = segments.value<QJSValue>().toVariant();
    }
    return segments.toList().size();
}

// The newest export row's file, once it has one.
QString exportedPath() {
    ExportVideoProgressModel* model = ExportVideoProgressModel::getInstance();
    if (model->rowCount() == 0) {
        return QString();
    }
    const QModelIndex last = model->index(model->rowCount() - 1);
    return model->data(last, ExportVideoProgressModel::ProgressRole).toInt() == 100
               ? model->data(last, ExportVideoProgressModel::FilePathRole).toString()
               : QString();
}

QString dialogLabel(const char* name) {
    QFileDialog* dialog = shownFileDialog();
    auto* label = dialog ? dialog->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
    return label ? label->text() : QString();
}

// The continuous PTZ moves the recorder was asked for, as "pan,tilt".
QStringList ptzMoves(const Vantora::Test::RecorderSimProcess& recorder) {
    QStringList moves;
    for (const std::string& line : recorder.RequestLog()) {
        const QString text = QString::fromStdString(line);
        if (!text.contains(QStringLiteral("msubmenu=continuous"))) {
            continue;
        }
        const QRegularExpressionMatch pan = QRegularExpression(QStringLiteral("[?&]Pan=(-?\\d+)")).match(text);
        const QRegularExpressionMatch tilt = QRegularExpression(QStringLiteral("[?&]Tilt=(-?\\d+)")).match(text);
        moves << (pan.hasMatch() ? pan.captured(1) : QStringLiteral("-")) + QLatin1Char(',') +
                     (tilt.hasMatch() ? tilt.captured(1) : QStringLiteral("-"));
    }
    return moves;
}

// The program starts in German: its settings name the language before the first start.
void chooseGerman() {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Marqen Stavlor/VantoraViewer");
    ASSERT_TRUE(QDir().mkpath(data));
    QFile settings(data + QStringLiteral("/viewer_settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Main]\nLanguage=German\n");
}

TEST(RecordingsWalk, RecordingsTimelineExportAndPtzOnAFreshAccountInGerman) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    ASSERT_FALSE(QFileInfo::exists(documents())) << "a fresh account has no Documents folder";
    ASSERT_NO_FATAL_FAILURE(chooseGerman());
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    Setup::Options options;
    options.clipSeconds = 20;
    options.keyFrameSeconds = 20;
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, options, error)) << error;

    FirstStepsState state;
    QProcess& pointer = state.pointer;
    QPoint tileAt;
    int ptzRequests = 0;
    QPoint cellBefore;
    QStringList exported;
    QPoint crossAt;
    std::vector<Step> steps = firstSteps(recorder, state, QStringLiteral("recordings-walk"));
    const auto add = [&steps](std::vector<Step> more) { steps.insert(steps.end(), more.begin(), more.end()); };
    add({
        // Within the clip's first twenty seconds: no key frame comes while it records.
        {"record", [&pointer, &state] { return idle(pointer) && state.tile != nullptr; },
         [&pointer, &state, &tileAt] {
             tileAt = centreOf(state.tile);
             xdotool(pointer, {"mousemove", QString::number(tileAt.x()), QString::number(tileAt.y())});
         }},
        {"record button",
         [&pointer, &state] {
             return idle(pointer) && recordButton(state.tile) && recordButton(state.tile)->isVisible();
         },
         [&pointer, &state] { xdotool(pointer, clickOn(recordButton(state.tile))); }},
        {"recording",
         [&pointer, &state] { return idle(pointer) && recordButton(state.tile)->property("lit").toBool(); },
         [&pointer, &state] { xdotool(pointer, clickOn(recordButton(state.tile))); }},
        {"nothing saved", [] { return !noticeText("warningNotice").isEmpty(); },
         [] {
             saveStage(mainWindow(), "nothing-saved");
             EXPECT_EQ(noticeText("warningNotice"),
                       german("No video file was saved: the recording stopped before its first key frame."));
             EXPECT_TRUE(noticeText("savedNotice").isEmpty());
             EXPECT_FALSE(QFileInfo::exists(documents())) << filesIn(documents()).join(',').toStdString();
         }},
        // The channel was focused while the recorder had nothing; its recordings come later.
        {"focus", [&pointer] { return idle(pointer); }, [&pointer, &tileAt] { xdotool(pointer, clickAt(tileAt)); }},
        {"empty timeline",
         [&pointer, &state] {
             QObject* panel = find("mediaControllerView");
             return idle(pointer) && panel && panel->property("focusedViewingGridItem").value<QQuickItem*>() == state.tile &&
                    timeline() != nullptr;
         },
         [&recorder] {
             EXPECT_EQ(segmentCount(), 0);
             const qint64 now = QDateTime::currentSecsSinceEpoch();
             ASSERT_EQ(recorder.Control("recording 0 " + std::to_string(now - 1800) + " " + std::to_string(now - 60)),
                       "OK");
         }},
        // The timeline asks the recorder again once a minute.
        {"recordings shown", [] { return segmentCount() > 0; },
         [&pointer] {
             saveStage(mainWindow(), "recordings-shown");
             const QPoint at = centreOf(timeline());
             xdotool(pointer, {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "3"});
         }},
        {"export entry", [&pointer] { return idle(pointer) && standsStill(timelineEntry("exportVideo")); },
         [&pointer] { xdotool(pointer, clickOn(timelineEntry("exportVideo"))); }},
        {"export dialog", [&pointer] { return idle(pointer) && exportPopupItem("applyButton") != nullptr; },
         [&pointer] {
             saveStage(exportPopup(), "export-dialog");
             xdotool(pointer, clickOn(exportPopupItem("applyButton")));
         }},
        // Qt's own save dialog speaks German and opens in the proposed folder, made for it.
        {"save dialog",
         [&pointer] { return idle(pointer) && shownFileDialog() != nullptr && shownFileDialog()->isActiveWindow(); },
         [&pointer] {
             saveWidget(shownFileDialog(), QStringLiteral("recordings-walk-save-dialog.png"));
             EXPECT_EQ(QDir(shownFileDialog()->directory()).canonicalPath(), QDir(documents()).canonicalPath());
             EXPECT_EQ(dialogLabel("lookInLabel"), QStringLiteral("Suchen in:"));
             EXPECT_EQ(dialogLabel("fileNameLabel"), QStringLiteral("Datei&name:"));
             xdotool(pointer, {"key", "Return"});
         }},
        {"low space or the list",
         [&pointer] {
             return idle(pointer) && shownFileDialog() == nullptr &&
                    (window("freeSpaceQuestion") != nullptr || window("exportVideoProgressWindow") != nullptr);
         },
         [&pointer] {
             EXPECT_EQ(window("exportMessageDialog"), nullptr);
             if (QQuickWindow* question = window("freeSpaceQuestion")) {
                 xdotool(pointer, clickOn(firstShown(question->contentItem(), "applyButton")));
             }
         }},
        {"exported",
         [] {
             QQuickWindow* progress = window("exportVideoProgressWindow");
             return !exportedPath().isEmpty() && progress && firstShown(progress->contentItem(), "savedPath");
         },
         [] {
             QQuickWindow* progress = window("exportVideoProgressWindow");
             ASSERT_NE(progress, nullptr);
             saveStage(progress, "exported");
             const QString file = exportedPath();
             EXPECT_EQ(QFileInfo(file).absolutePath(), documents());
             EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
             QQuickItem* where = firstShown(progress->contentItem(), "savedPath");
             ASSERT_NE(where, nullptr);
             EXPECT_EQ(where->property("text").toString(), german("Saved to %1").arg(file));
         }},
        {"close the list", [&pointer] { return idle(pointer); },
         [&pointer] {
             xdotool(pointer, clickOn(firstShown(window("exportVideoProgressWindow")->contentItem(), "cancelButton")));
         }},
        // Once the clip's next key frame is in, the recording has a file.
        {"record again", [&pointer] { return idle(pointer) && window("exportVideoProgressWindow") == nullptr; },
         [&pointer, &tileAt] {
             xdotool(pointer, {"mousemove", QString::number(tileAt.x()), QString::number(tileAt.y() + 5)});
         }},
        {"record button again",
         [&pointer, &state] {
             return idle(pointer) && recordButton(state.tile) && recordButton(state.tile)->isVisible();
         },
         [&pointer, &state, &exported] {
             exported = filesIn(documents());
             xdotool(pointer, clickOn(recordButton(state.tile)));
         }},
        // The writer opens its file at the first key frame.
        {"file begun",
         [&pointer, &state, &exported] {
             return idle(pointer) && recordButton(state.tile)->property("lit").toBool() &&
                    filesIn(documents()).size() > exported.size();
         },
         [&pointer, &state] { xdotool(pointer, clickOn(recordButton(state.tile))); }},
        {"saved", [] { return !noticeText("savedNotice").isEmpty(); },
         [&state, &exported] {
             saveStage(mainWindow(), "saved");
             EXPECT_EQ(noticeText("savedNotice"), german("Video file saved"));
             EXPECT_EQ(child(selectedGrid(), "savedNotice")->property("path").toString(), documents());
             // The tile's name, the recorder's address and the times of its frames.
             const QString name = QRegularExpression::escape(state.tile->property("mediaName").toString());
             QStringList recorded = filesIn(documents());
             for (const QString& file : exported) {
                 recorded.removeAll(file);
             }
             recorded = recorded.filter(QRegularExpression(QStringLiteral("^") + name + QStringLiteral("\\(127\\.0\\.0\\.1\\)_\\d{8}_\\d{6}_\\d{6}\\.mkv$")));
             EXPECT_EQ(recorded.size(), 1) << filesIn(documents()).join(',').toStdString();
         }},
        // PTZ mode: a quick drag of the cross to the right pans the camera right.
        {"ptz button",
         [&pointer, &state] {
             QQuickItem* button = child(child(state.tile, "bottomBar"), "ptzButton");
             return idle(pointer) && button && button->isVisible();
         },
         [&pointer, &state, &recorder, &ptzRequests, &cellBefore] {
             ptzRequests = ptzMoves(recorder).size();
             QObject* model = state.tile->property("itemModel").value<QObject*>();
             ASSERT_NE(model, nullptr);
             cellBefore = QPoint(model->property("column").toInt(), model->property("row").toInt());
             xdotool(pointer, clickOn(child(child(state.tile, "bottomBar"), "ptzButton")));
         }},
        {"ptz open",
         [&pointer, &state] {
             QQuickItem* cross = child(child(state.tile, "ptzControl"), "cross");
             return idle(pointer) && cross && cross->isVisible() && cross->width() > 0;
         },
         [&pointer, &state, &crossAt] {
             crossAt = centreOf(child(child(state.tile, "ptzControl"), "cross"));
             // The pointer leaves the tile for the grid below it, and the tile's controls fade out.
             const QPoint away =
                 state.tile->mapToGlobal(QPointF(state.tile->width() / 2, state.tile->height() + 20)).toPoint();
             xdotool(pointer, {"mousemove", QString::number(away.x()), QString::number(away.y())});
         }},
        // Back onto the cross and dragged at once, before the controls have faded in again.
        {"quick drag", [&pointer, &state] { return idle(pointer) && !child(state.tile, "controlLayer")->isVisible(); },
         [&pointer, &state, &crossAt] {
             const QPoint from = crossAt;
             const int step = static_cast<int>(state.tile->width() / 10);
             QStringList drag{"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"};
             for (int i = 1; i <= 3; ++i) {
                 drag << "mousemove" << QString::number(from.x() + i * step) << QString::number(from.y());
             }
             drag << "sleep" << "0.05" << "mouseup" << "1";
             xdotool(pointer, drag);
         }},
        {"panned",
         [&pointer, &recorder, &ptzRequests] { return idle(pointer) && ptzMoves(recorder).size() > ptzRequests; },
         [&recorder, &ptzRequests, &state, &cellBefore] {
             saveStage(mainWindow(), "panned");
             const QStringList moves = ptzMoves(recorder).mid(ptzRequests);
             ASSERT_FALSE(moves.isEmpty());
             EXPECT_GT(moves.first().section(QLatin1Char(','), 0, 0).toInt(), 0) << moves.join(' ').toStdString();
             QObject* model = state.tile->property("itemModel").value<QObject*>();
             ASSERT_NE(model, nullptr);
             EXPECT_EQ(QPoint(model->property("column").toInt(), model->property("row").toInt()), cellBefore);
             EXPECT_FALSE(state.tile->property("positionChanging").toBool());
         }},
        {"quit", [] { return true; }, [] { QMetaObject::invokeMethod(find("closeButton"), "clicked"); }},
    });
    const int exitCode = run(steps, "VantoraViewerRecordingsWalkTests", std::chrono::seconds(300));

    expectCleanEnd(exitCode, steps);
    // The service's audit log keeps the export as one.
    EXPECT_EQ(storedLogs(QStringLiteral("SELECT ifnull(json_extract(ACTION,'$.isSuccess'),'-') FROM T_AUDIT_LOG"
                                        " WHERE ACTION_TYPE='Exporting Video'")),
              QStringLiteral("-"));
}

} // namespace
