// The export walked end to end in the program's own start-up on Xvfb, with no platform theme,
// so the save dialog is Qt's own widget one: after the first steps bring the recorder
// simulator's recorded channel live, the export dialog opens from the timeline with the
// tile's picture; its save dialog cancelled leaves the windows as they were; a To time
// changed by the arrow keys moves the timeline's selection and playback, and the file
// exported into the folder typed in the save dialog (with no extension) spans exactly the
// range shown; so does a To time typed as digits. Into a read-only folder on a nearly full
// disk the export fails in its row with the reason. Screenshots: export-walk-<stage>.png.
#include "FirstStepsWalk.h"

#include "PictureVariance.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "ViewModel/ExportVideoProgressModel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

// Set in the program run inside a mount namespace of its own: the read-only folder there.
constexpr const char* kReadOnlyVariable = "VANTORA_EXPORT_WALK_READ_ONLY";

void saveStage(QQuickWindow* window, const char* stage) {
    save(window, QStringLiteral("export-walk-") + QLatin1String(stage) + QStringLiteral(".png"));
}

QQuickWindow* popup() { return exportPopup(); }
QQuickItem* popupItem(const char* name) { return exportPopupItem(name); }
QQuickItem* fieldOf(const char* editor, const char* field) {
    return firstShown(popupItem(editor), field);
}
// The moment a date and a time editor of the dialog show.
QDateTime shownTime(const char* dateEditor, const char* timeEditor) {
    QQuickItem* date = popupItem(dateEditor);
    QQuickItem* time = popupItem(timeEditor);
    if (date == nullptr || time == nullptr) {
        return {};
    }
    return QDateTime(QDate(date->property("year").toInt(), date->property("month").toInt(), date->property("day").toInt()),
                     QTime(time->property("hour").toInt(), time->property("minute").toInt(), time->property("second").toInt()));
}

double previewVariance() {
    QQuickItem* area = popupItem("previewArea");
    if (area == nullptr) {
        return 0;
    }
    const QImage grab = popup()->grabWindow();
    const QRectF rect = area->mapRectToScene(QRectF(8, 8, area->width() - 16, area->height() - 16));
    const qreal ratio = grab.devicePixelRatio();
    return Vantora::Test::Variance(
        grab.copy(QRectF(rect.topLeft() * ratio, rect.size() * ratio).toRect()).convertToFormat(QImage::Format_RGB32));
}

// Rows the export progress list has taken so far (showing it drops the finished ones).
int insertedRows() {
    static int inserted = 0;
    static bool counting = false;
    if (!counting) {
        counting = true;
        QObject::connect(ExportVideoProgressModel::getInstance(), &QAbstractItemModel::rowsInserted,
                         [](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    }
    return inserted;
}

// The export progress list's newest row.
struct Row {
    bool present = false;
    int progress = 0;
    bool failed = false;
    int failure = 0;
};
Row lastRow() {
    ExportVideoProgressModel* model = ExportVideoProgressModel::getInstance();
    Row row;
    if (model->rowCount() == 0) {
        return row;
    }
    const QModelIndex at = model->index(model->rowCount() - 1);
    row.present = true;
    row.progress = model->data(at, ExportVideoProgressModel::ProgressRole).toInt();
    row.failed = model->data(at, ExportVideoProgressModel::IsFailedRole).toBool();
    row.failure = model->data(at, ExportVideoProgressModel::FailureRole).toInt();
    return row;
}

// Seconds from the first to the last video packet of the file, by ffprobe; -1 when unread.
double videoSpan(const QString& file) {
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=pts_time",
                                            "-of", "csv=p=0", file});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0) {
        return -1;
    }
    double first = -1;
    double last = -1;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        bool ok = false;
        const double at = line.trimmed().toDouble(&ok);
        if (ok) {
            first = first < 0 ? at : std::min(first, at);
            last = std::max(last, at);
        }
    }
    return first < 0 ? -1 : last - first;
}

// The one finished file of an export named `stem` in the folder: stem(address)_<times>.mkv.
QString exportedFile(const QString& folder, const QString& stem) {
    const QStringList files = QDir(folder).entryList({stem + QStringLiteral("(*.mkv")}, QDir::Files);
    return files.size() == 1 ? folder + QLatin1Char('/') + files.first() : QString();
}

// The recorder's channel 1 recorded the last half hour but a minute: the timeline lays it
// out, and its right-click selection is a few minutes long.
void addRecording(Vantora::Test::RecorderSimProcess& recorder) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    ASSERT_EQ(recorder.Control("recording 0 " + std::to_string(now - 1800) + " " + std::to_string(now - 60)), "OK");
}

// Shared by the walks: the tile focused by a click, the timeline laid out over the
// recording, and the export dialog opened from its menu with the tile's picture.
std::vector<Step> openExportDialog(FirstStepsState& state, const char* stage) {
    QProcess& pointer = state.pointer;
    return {
        {"focus the tile", [&pointer] { return idle(pointer); },
         [&state] { xdotool(state.pointer, clickAt(centreOf(state.tile))); }},
        {"timeline laid out",
         [&state] {
             QObject* panel = find("mediaControllerView");
             return idle(state.pointer) && panel &&
                    panel->property("focusedViewingGridItem").value<QQuickItem*>() == state.tile && timeline() &&
                    timeline()->property("recordingStartTime").toDouble() > 0;
         },
         [&state] {
             const QPoint at = centreOf(timeline());
             xdotool(state.pointer, {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "3"});
         }},
        {"export entry", [&pointer] { return idle(pointer) && standsStill(timelineEntry("exportVideo")); },
         [&pointer] { xdotool(pointer, clickOn(timelineEntry("exportVideo"))); }},
        {"export dialog", [] { return popupItem("toTime") != nullptr && previewVariance() > 100.0; },
         [stage] { saveStage(popup(), stage); }},
    };
}

// The export dialog's Export, then the save dialog with the file typed into its name field.
std::vector<Step> exportAs(QProcess& pointer, const QString& path, QDateTime& from, QDateTime& to, int& rowsBefore) {
    std::vector<Step> steps = {
        {"press Export", [&pointer] { return idle(pointer); },
         [&pointer, &from, &to, &rowsBefore] {
             from = shownTime("fromDate", "fromTime");
             to = shownTime("toDate", "toTime");
             rowsBefore = insertedRows();
             xdotool(pointer, clickOn(popupItem("applyButton")));
         }},
        {"save dialog", [&pointer] { return idle(pointer) && pathBox(shownFileDialog()) != nullptr; }, [] {}},
    };
    for (Step& step : typeInto(
             pointer, [] { return pathBox(shownFileDialog()); }, path)) {
        steps.push_back(std::move(step));
    }
    steps.push_back({"accept", [&pointer] { return idle(pointer); },
                     [&pointer, path] {
                         QWidget* name = pathBox(shownFileDialog());
                         ASSERT_NE(name, nullptr);
                         EXPECT_EQ(fieldText(name).toStdString(), path.toStdString());
                         xdotool(pointer, {"key", "Return"});
                     }});
    return steps;
}

// The export's end: listed, then complete or failed.
bool exportEnded(const QProcess& pointer, int rowsBefore) {
    return idle(pointer) && shownFileDialog() == nullptr && window("exportVideoProgressWindow") != nullptr &&
           insertedRows() > rowsBefore && (lastRow().progress == 100 || lastRow().failed);
}

void expectMainWindowAlive() {
    ASSERT_NE(mainWindow(), nullptr);
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_TRUE(pageShown("monitoringView"));
}

// A finished export's file spans the range shown when Export was pressed.
void expectFileSpans(const QString& folder, const QString& stem, const QDateTime& from, const QDateTime& to) {
    const Row row = lastRow();
    EXPECT_FALSE(row.failed) << "failure " << row.failure;
    const QString file = exportedFile(folder, stem);
    ASSERT_FALSE(file.isEmpty()) << QDir(folder).entryList(QDir::Files).join(',').toStdString();
    const double span = videoSpan(file);
    const double shown = from.msecsTo(to) / 1000.0;
    EXPECT_NEAR(span, shown, 0.5) << from.toString(Qt::ISODate).toStdString() << " to "
                                  << to.toString(Qt::ISODate).toStdString();
}

// Closes the finished export's list by its button, as a person does.
Step closeProgress(QProcess& pointer) {
    return {"close the list", [&pointer] { return idle(pointer); },
            [&pointer] {
                QQuickWindow* progress = window("exportVideoProgressWindow");
                ASSERT_NE(progress, nullptr);
                xdotool(pointer, clickOn(firstShown(progress->contentItem(), "cancelButton")));
            }};
}

Step quit(QProcess& pointer) {
    return {"quit", [&pointer] { return idle(pointer) && window("exportVideoProgressWindow") == nullptr; },
            [] { QMetaObject::invokeMethod(find("closeButton"), "clicked"); }};
}

TEST(ExportWalk, ThroughQtsOwnSaveDialogCancelledArrowKeysAndTypedDigits) {
    if (std::getenv(kReadOnlyVariable) != nullptr) {
        GTEST_SKIP() << "the read-only run walks only its own case";
    }
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    VANTORA_REQUIRE_PROGRAM("ffprobe", "ffmpeg");
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, Setup::Options{}, error)) << error;
    ASSERT_NO_FATAL_FAILURE(addRecording(recorder));
    // Not the folder the save dialog opens in: only the typed path leads there.
    const QString folder = QString::fromStdString(dir.path()) + QStringLiteral("/chosen");
    ASSERT_TRUE(QDir().mkpath(folder));

    FirstStepsState state;
    QProcess& pointer = state.pointer;
    QDateTime from;
    QDateTime to;
    QDateTime toBefore;
    QString typedSeconds;
    int rowsBefore = 0;
    std::vector<Step> steps = firstSteps(recorder, state, QStringLiteral("export-walk"));
    const auto add = [&steps](std::vector<Step> more) { steps.insert(steps.end(), more.begin(), more.end()); };

    add(openExportDialog(state, "dialog"));
    add({
        // Cancelled: the windows stay as they were and nothing is exported.
        {"cancel: press Export", [&pointer] { return idle(pointer); },
         [&pointer, &rowsBefore] {
             rowsBefore = insertedRows();
             xdotool(pointer, clickOn(popupItem("applyButton")));
         }},
        {"cancel: save dialog", [&pointer] { return idle(pointer) && shownFileDialog() != nullptr; },
         [&pointer] {
             saveWidget(shownFileDialog(), QStringLiteral("export-walk-save-dialog.png"));
             QWidget* name = pathBox(shownFileDialog());
             ASSERT_NE(name, nullptr);
             xdotool(pointer, clickAt(name->mapToGlobal(name->rect().center())));
         }},
        {"cancel: the name field takes keys",
         [&pointer] { return idle(pointer) && takesKeys(pathBox(shownFileDialog())); },
         [&pointer] {
             xdotool(pointer, {"key", "Escape"});
         }},
        {"cancelled", [&pointer] { return idle(pointer) && shownFileDialog() == nullptr; },
         [&pointer, &rowsBefore, &toBefore] {
             ASSERT_NO_FATAL_FAILURE(expectMainWindowAlive());
             ASSERT_NE(popup(), nullptr) << "the export dialog stays for another try";
             EXPECT_EQ(insertedRows(), rowsBefore);
             // The To minute by the arrow keys, down unless it is at 00.
             toBefore = shownTime("toDate", "toTime");
             xdotool(pointer, clickOn(fieldOf("toTime", "minuteField")));
         }},
        {"minute focused", [&pointer] { return idle(pointer) && takesKeys(fieldOf("toTime", "minuteField")); },
         [&pointer, &toBefore] {
             const bool down = toBefore.time().minute() > 0;
             xdotool(pointer, {"key", down ? "Down" : "Up"});
         }},
        // xdotool has ended once the X server has the key; the program takes it a moment later.
        {"arrow key", [&pointer, &toBefore] { return idle(pointer) && shownTime("toDate", "toTime") != toBefore; },
         [&toBefore] {
             const QDateTime shown = shownTime("toDate", "toTime");
             ASSERT_TRUE(shown.isValid());
             EXPECT_EQ(std::abs(toBefore.secsTo(shown)), 60) << shown.toString(Qt::ISODate).toStdString();
         }},
        // The timeline's selection takes the edited range, and playback goes to its end.
        {"timeline follows",
         [] {
             const QDateTime shownFrom = shownTime("fromDate", "fromTime");
             const QDateTime shownTo = shownTime("toDate", "toTime");
             QQuickItem* bar = timeline();
             if (bar == nullptr || !shownTo.isValid()) {
                 return false;
             }
             const double position = bar->property("playPosition").toDouble();
             // The start keeps the part of its second the dialog does not show.
             const qint64 selectedFrom = qint64(bar->property("selectionStartTime").toDouble()) / 1000 * 1000;
             return selectedFrom == shownFrom.toMSecsSinceEpoch() &&
                    qint64(bar->property("selectionEndTime").toDouble()) == shownTo.toMSecsSinceEpoch() &&
                    bar->property("playsBack").toBool() && std::abs(position - shownTo.toMSecsSinceEpoch()) < 5000;
         },
         [] { saveStage(mainWindow(), "timeline-follows"); }},
    });
    add(exportAs(pointer, folder + QStringLiteral("/arrows"), from, to, rowsBefore));
    add({
        {"arrows exported", [&pointer, &rowsBefore] { return exportEnded(pointer, rowsBefore); },
         [&folder, &from, &to] {
             saveStage(window("exportVideoProgressWindow"), "arrows-exported");
             ASSERT_NO_FATAL_FAILURE(expectMainWindowAlive());
             expectFileSpans(folder, QStringLiteral("arrows"), from, to);
         }},
        closeProgress(pointer),
    });
    add(openExportDialog(state, "dialog-again"));
    add({
        // Two digits typed into the To seconds, 30 s on from what they show.
        {"type the seconds", [&pointer] { return idle(pointer); },
         [&pointer, &typedSeconds] {
             const int seconds = (shownTime("toDate", "toTime").time().second() + 30) % 60;
             typedSeconds = QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
             xdotool(pointer, clickOn(fieldOf("toTime", "secondField")));
         }},
        {"seconds focused", [&pointer] { return idle(pointer) && takesKeys(fieldOf("toTime", "secondField")); },
         [&pointer, &typedSeconds] { xdotool(pointer, {"type", "--delay", "100", typedSeconds}); }},
        {"typed",
         [&pointer, &typedSeconds] {
             QQuickItem* seconds = fieldOf("toTime", "secondField");
             return idle(pointer) && seconds != nullptr && seconds->property("text").toString() == typedSeconds;
         },
         [&typedSeconds] {
             QQuickItem* seconds = fieldOf("toTime", "secondField");
             ASSERT_NE(seconds, nullptr);
             EXPECT_EQ(seconds->property("text").toString(), typedSeconds);
             saveStage(popup(), "typed");
         }},
    });
    add(exportAs(pointer, folder + QStringLiteral("/typed"), from, to, rowsBefore));
    add({
        {"typed exported", [&pointer, &rowsBefore] { return exportEnded(pointer, rowsBefore); },
         [&folder, &from, &to, &typedSeconds] {
             saveStage(window("exportVideoProgressWindow"), "typed-exported");
             ASSERT_NO_FATAL_FAILURE(expectMainWindowAlive());
             EXPECT_EQ(to.time().second(), typedSeconds.toInt());
             expectFileSpans(folder, QStringLiteral("typed"), from, to);
         }},
        closeProgress(pointer),
        quit(pointer),
    });
    const int exitCode = run(steps, "VantoraViewerExportWalkTests", std::chrono::seconds(240));

    expectCleanEnd(exitCode, steps);
}

// Inside the mount namespace the parent made: the folder is a read-only file system of
// 100 MiB, so the dialog first asks about the low space. The export of a few seconds reaches
// its end before its file is tried: it still fails, with the reason, and no full bar.
TEST(ExportWalk, DISABLED_IntoAReadOnlyFolderInside) {
    const char* readOnly = std::getenv(kReadOnlyVariable);
    ASSERT_NE(readOnly, nullptr);
    const QString folder = QString::fromLocal8Bit(readOnly);
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, Setup::Options{}, error)) << error;
    ASSERT_NO_FATAL_FAILURE(addRecording(recorder));

    FirstStepsState state;
    QProcess& pointer = state.pointer;
    QDateTime from;
    QDateTime to;
    int rowsBefore = 0;
    std::vector<Step> steps = firstSteps(recorder, state, QStringLiteral("export-walk-read-only"));
    const auto add = [&steps](std::vector<Step> more) { steps.insert(steps.end(), more.begin(), more.end()); };
    add(openExportDialog(state, "read-only-dialog"));
    // A From typed three seconds before the To: a range so short that its frames all arrive
    // before the file writer, which waits a second for audio, tries its file.
    QDateTime typedFrom;
    const std::pair<const char*, int> fields[] = {{"hourField", 0}, {"minuteField", 1}, {"secondField", 2}};
    for (const auto& [field, part] : fields) {
        add({{field, [&pointer] { return idle(pointer); },
              [&pointer, &typedFrom, field = field, part = part] {
                  if (!typedFrom.isValid()) {
                      typedFrom = shownTime("toDate", "toTime").addSecs(-3);
                  }
                  xdotool(pointer, clickOn(fieldOf("fromTime", field)));
              }},
             {"focused", [&pointer, field = field] { return idle(pointer) && takesKeys(fieldOf("fromTime", field)); },
              [&pointer, &typedFrom, part = part] {
                  const QTime time = typedFrom.time();
                  const int value = part == 0 ? time.hour() : part == 1 ? time.minute() : time.second();
                  xdotool(pointer, {"type", "--delay", "100", QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))});
              }}});
    }
    add({{"three seconds", [&pointer, &typedFrom] { return idle(pointer) && shownTime("fromDate", "fromTime") == typedFrom; },
          [&typedFrom] {
              EXPECT_EQ(shownTime("fromDate", "fromTime"), typedFrom);
              saveStage(popup(), "read-only-range");
          }}});
    add(exportAs(pointer, folder + QStringLiteral("/refused"), from, to, rowsBefore));
    add({
        {"low space or the list",
         [&pointer, &rowsBefore] {
             return idle(pointer) && shownFileDialog() == nullptr &&
                    (window("freeSpaceQuestion") != nullptr || exportEnded(pointer, rowsBefore));
         },
         [&pointer] {
             if (QQuickWindow* question = window("freeSpaceQuestion")) {
                 saveStage(question, "low-space");
                 xdotool(pointer, clickOn(firstShown(question->contentItem(), "applyButton")));
             }
         }},
        // The list lays out a failed row's reason on a frame of its own.
        {"refused",
         [&pointer, &rowsBefore] {
             QQuickWindow* progress = window("exportVideoProgressWindow");
             return exportEnded(pointer, rowsBefore) &&
                    (!lastRow().failed || firstShown(progress->contentItem(), "failureReason") != nullptr);
         },
         [] {
             QQuickWindow* progress = window("exportVideoProgressWindow");
             saveStage(progress, "read-only-failed");
             ASSERT_NO_FATAL_FAILURE(expectMainWindowAlive());
             const Row row = lastRow();
             EXPECT_TRUE(row.failed);
             EXPECT_LT(row.progress, 100) << "a full bar is for a finished file";
             QQuickItem* reason = firstShown(progress->contentItem(), "failureReason");
             ASSERT_NE(reason, nullptr);
             EXPECT_EQ(reason->property("text").toString(), QStringLiteral("The file cannot be written to this folder."));
             QQuickItem* word = firstShown(progress->contentItem(), "failedText");
             ASSERT_NE(word, nullptr);
             EXPECT_EQ(word->property("text").toString(), QStringLiteral("Failed"));
             // Beside the word, the bar stays where the export got to, dimmed.
             QQuickItem* bar = firstShown(progress->contentItem(), "rowProgress");
             ASSERT_NE(bar, nullptr);
             EXPECT_EQ(bar->property("value").toInt(), row.progress);
             EXPECT_LT(bar->opacity(), 0.5);
         }},
        closeProgress(pointer),
        quit(pointer),
    });
    const int exitCode = run(steps, "VantoraViewerExportWalkTests", std::chrono::seconds(240));

    expectCleanEnd(exitCode, steps);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    // The service's audit log keeps it as the failure it was.
    EXPECT_EQ(storedLogs(QStringLiteral("SELECT ifnull(json_extract(ACTION,'$.isSuccess'),'-') FROM T_AUDIT_LOG"
                                        " WHERE ACTION_TYPE='Exporting Video'")),
              QStringLiteral("0"));
}

// The read-only case runs this program again in a user and mount namespace of its own, where
// a read-only file system of 100 MiB can be mounted (root writes through a folder's own
// permissions); without one, a user other than root gets a folder without write permission.
TEST(ExportWalk, IntoAReadOnlyFolderTheRowSaysWhyItFailed) {
    if (std::getenv(kReadOnlyVariable) != nullptr) {
        GTEST_SKIP() << "the read-only run walks only its own case";
    }
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    Vantora::Test::TempDir dir;
    const QString folder = QString::fromStdString(dir.path()) + QStringLiteral("/read-only");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The program's own file (the application object is gone by now).
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QStringList filter = {"--gtest_also_run_disabled_tests", "--gtest_filter=ExportWalk.DISABLED_IntoAReadOnlyFolderInside"};
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kReadOnlyVariable), folder);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {"--user", "--map-root-user", "--mount", "true"});
    const bool namespaces = probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    if (namespaces) {
        const QString script = QStringLiteral("mount -t tmpfs -o size=100m,ro tmpfs \"$1\" && shift && exec \"$@\"");
        child.start(QStringLiteral("unshare"),
                    QStringList{"--user", "--map-root-user", "--mount", "sh", "-c", script, "sh", folder, self} + filter);
    } else if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0555), 0);
        child.start(self, filter);
    } else {
        GTEST_SKIP() << "no user and mount namespace here, and root writes into any folder";
    }
    ASSERT_TRUE(child.waitForFinished(280000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    ::chmod(folder.toLocal8Bit().constData(), 0755);
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

} // namespace
