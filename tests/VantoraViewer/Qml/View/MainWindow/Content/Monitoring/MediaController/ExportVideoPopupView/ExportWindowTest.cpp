// The export dialog and the export progress window as a person sees them, on Xvfb: titles,
// rows, the checks that stop an export and the close confirmation; screenshots under the
// build folder.
#include "ExportTestSupport.h"

#include "ModelTestSupport.h"
#include "QmlWarnings.h"
#include "ScriptedBridge.h"

#include "FilePathConveter.h"
#include "LanguageManager.h"
#include "Export/FileWriteManager.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewModel/ExportVideoProgressModel.h"
#include "ViewModel/LocalSettingViewModel.h"
#include "ViewModel/PasswordStrengthChecker.h"
#include "WaitUntil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantora::Test::Export {
namespace {

// The host window stays hidden and merely gives the dialog a parent. The progress window is a
// singleton of the QML module, and a C++ test reaches it through the property that holds it here.
const char* const kHost = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import VantoraSingletonPopup 1.0
import "qrc:/Qml/View/MainWindow/Content/Monitoring/MediaController"
Window {
    width: 200; height: 100; visible: false
    property alias dialog: dialog
    property var progressWindow: ExportVideoProgressWindow
    ExportVideoPopupView { id: dialog }
}
)";

// Delivering what waits in the bridge can post events, and handling those can send something new
// through the bridge. Five rounds carry a short chain to its end; whatever also depends on drawing
// or on time needs WaitUntil around it.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        ScriptedBridge::Settle();
        RunPostedEvents();
    }
}

// Reads an object held in a property, such as a QML alias. A wrong name gives null instead of an
// error.
QObject* Child(QObject* parent, const char* name) {
    return parent->property(name).value<QObject*>();
}

// Depth first, and the first match wins, whether it is visible or not. Where several rows carry
// the same name, this returns the one earliest in the tree.
QQuickItem* FindBelow(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// An item of the window by object name, in the item tree (delegates hang only there).
QQuickItem* Find(QObject* window, const QString& name) {
    QQuickItem* item = FindBelow(qobject_cast<QQuickWindow*>(window)->contentItem(), name);
    // A missing item is reported here by its name, but null is still returned, and a caller that
    // goes on to use the item has to allow for that.
    EXPECT_NE(item, nullptr) << name.toStdString();
    return item;
}

// Calls a QML function by name. Such functions take and return QVariant, and the call is matched
// by the number of arguments, so each count needs a branch of its own.
QVariant Call(QObject* object, const char* method, const QVariantList& args = {}) {
    QVariant result;
    bool done = false;
    switch (args.size()) {
    case 0: done = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result)); break;
    case 1: done = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0])); break;
    case 2:
        done = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
                                         Q_ARG(QVariant, args[1]));
        break;
    // This branch reads five arguments, the number openFor takes. Pass none, one, two or five; a
    // list of three or four would be read past its end.
    default:
        done = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
                                         Q_ARG(QVariant, args[1]), Q_ARG(QVariant, args[2]), Q_ARG(QVariant, args[3]),
                                         Q_ARG(QVariant, args[4]));
    }
    // invokeMethod returns false when no function has this name and number of arguments, which
    // tells a misspelt call from one that returned nothing.
    EXPECT_TRUE(done) << method;
    return result;
}

void SaveShot(QObject* window, const char* name) {
    Settle();
    auto* quick = qobject_cast<QQuickWindow*>(window);
    // Each poll settles first, because the window system's expose event has to be handled before
    // isExposed can change.
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return quick->isExposed();
    }));
    const QImage image = quick->grabWindow();
    ASSERT_FALSE(image.isNull());
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + "/" + name + ".png"));
}

// Texts of the visible items with the object name, in item-tree order.
void CollectTexts(QQuickItem* item, const QString& name, QStringList& texts) {
    // A hidden item, or one inside a hidden parent, adds nothing. The length of the result is
    // therefore the number of rows that show this text at the moment.
    if (item->objectName() == name && item->isVisible()) {
        texts << item->property("text").toString();
    }
    for (QQuickItem* child : item->childItems()) {
        CollectTexts(child, name, texts);
    }
}

QStringList Texts(QObject* window, const QString& name) {
    QStringList texts;
    CollectTexts(qobject_cast<QQuickWindow*>(window)->contentItem(), name, texts);
    return texts;
}

// Each test loads the dialog and the progress window into a new engine, but the export manager and
// the progress model are singletons that live on between tests. ExportSeams takes the place of the
// disk and the writers: it records requests, hands out one control per running export and sets the
// free space.
class ExportWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
        // These devices give the channels their names in the tests: channel 1 of d1 is Gate,
        // channel 2 of d1 is Yard and channel 1 of d2 is Hall.
        SendDevices();
    }
    void SetUp() override {
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlContext* context = engine->rootContext();
        // Set before the QML is loaded, so that the bindings find the four names when they are
        // first evaluated.
        context->setContextProperty("passwordStrengthChecker", PasswordStrengthChecker::getInstance());
        context->setContextProperty("filePathConveter", FilePathConveter::getInstance());
        context->setContextProperty("localSettingViewModel", LocalSettingViewModel::getInstance());
        context->setContextProperty("exportVideoProgressModel", ExportVideoProgressModel::getInstance());
        engine->loadData(kHost);
        // loadData reports a QML error by leaving no root object, so this check has to come before
        // first() is called.
        ASSERT_FALSE(engine->rootObjects().isEmpty());
        host = engine->rootObjects().first();
        dialog = Child(host, "dialog");
        progressWindow = Child(host, "progressWindow");
        ASSERT_TRUE(dialog && progressWindow);
    }
    void TearDown() override {
        // The model outlives this test, so running exports are stopped first, while the seams and
        // the windows they report to still exist.
        ExportVideoProgressModel::getInstance()->stopAllExportItem();
        engine.reset();
        Settle();
        // Comes after the engine is gone, so that warnings from its destruction count too.
        EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();
    }

    // A folder of the test's own that is never made: whatever the machine holds at its root,
    // a file cannot be written there.
    QString missingFolder() const { return scratch.path() + "/exports"; }
    // The file the scripted writer finished in that folder.
    QString clip() const { return missingFolder() + "/clip(10.0.0.7)_20260504_100000_100500.mkv"; }

    // An empty list, then one running export of channel 1 of "d1" and one of "d2", into a folder
    // that is not there.
    void StartTwoExports() {
        // Pending work is let through first, so that a row that is just finishing is already
        // finished when the list is cleared.
        Settle();
        ExportVideoProgressModel::getInstance()->clearFinishedItem();
        // The order fixes the indexes used by the tests: control 0 and the first row belong to d1,
        // shown as Gate, control 1 and the second row to d2, shown as Hall.
        for (const char* device : {"d1", "d2"}) {
            Media::ExportMediaRequest r;
            r.deviceId = device;
            r.channelId = "1";
            r.filePath = missingFolder();
            r.fileName = "clip.mkv";
            Media::FileWriteManager::getInstance()->requestVideoExport(r);
        }
        Settle();
        // The tests index both controls without asking. Since this assertion leaves only the
        // helper, they call it inside ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(seams.controls.size(), 2u);
    }

    QTemporaryDir scratch;
    QmlWarnings warnings;
    // Declared before the engine and so destroyed after it.
    ExportSeams seams;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QObject* host = nullptr;
    QObject* dialog = nullptr;
    QObject* progressWindow = nullptr;
};

// Asks for 30 hours and expects 24, then moves each end of the range past the other. In both cases
// the end just edited is kept and the opposite one gives way by a second.
TEST_F(ExportWindows, DialogOpensOnADayAtMostAndRepairsAnEditedRange) {
    auto gate = CameraPlayer("d1", "1");
    auto yard = CameraPlayer("d1", "2");
    const QDateTime from = QDateTime::fromString("2026-03-01T10:00:00", Qt::ISODate);
    // The five arguments are the camera, the list of cameras to choose from, the start, the end
    // and the suggested name.
    Call(dialog, "openFor",
         {QVariant::fromValue<QObject*>(gate.get()),
          QVariant::fromValue(QVariantList{QVariant::fromValue<QObject*>(gate.get()), QVariant::fromValue<QObject*>(yard.get())}),
          from, from.addSecs(30 * 3600), "clip"});
    QObject* model = Child(dialog, "exportModel");
    // From 1 March 10:00 the 30 hours would reach 16:00 on the next day; the limit brings the end
    // back to 10:00 on 2 March.
    EXPECT_EQ(model->property("toDateTime").toDateTime(), from.addSecs(24 * 3600));
    EXPECT_EQ(Find(dialog, "titleLabel")->property("text").toString(), "Export video");

    Call(dialog, "applyStart", {from.addSecs(25 * 3600)});
    // The new start, 11:00 on 2 March, lies an hour after the end, so the end moves to 11:00:01.
    EXPECT_EQ(model->property("toDateTime").toDateTime(), from.addSecs(25 * 3600).addMSecs(1000));
    Call(dialog, "applyEnd", {from});
    // The new end, 10:00 on 1 March, is before the start, so the start moves to 09:59:59.
    EXPECT_EQ(model->property("fromDateTime").toDateTime(), from.addMSecs(-1000));

    dialog->setProperty("multiMode", true);
    Settle();
    // In multi mode there is one check for each camera handed to openFor, in the order of that
    // list.
    EXPECT_EQ(Texts(dialog, "channelCheck"), (QStringList{"Gate", "Yard"}));
    SaveShot(dialog, "export-dialog");
}

// Two bad pairs of passwords must each stop the export with their own message, and a good pair
// must get as far as the save dialog. The file types offered there depend on whether a password is
// used.
TEST_F(ExportWindows, PasswordMismatchAndWeakPasswordStopTheExport) {
    const QDateTime from = QDateTime::fromString("2026-03-01T10:00:00", Qt::ISODate);
    // The password checks need no camera, so none is given.
    Call(dialog, "openFor", {QVariant(), QVariant::fromValue(QVariantList{}), from, from.addSecs(60), "clip"});
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return qobject_cast<QQuickWindow*>(dialog)->isExposed();
    }));
    Child(dialog, "passwordCheck")->setProperty("checked", true);
    QObject* message = Child(dialog, "messageDialog");
    // The first pair differs in its last character. The second pair agrees but has five letters
    // and no digit, so it gets past the comparison and fails on strength. Each entry belongs to
    // the message at the same index below.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Secret123", "Secret124"}, {"short", "short"}};
    const QStringList expected = {"The passwords do not match.",
                                  "The password must be at least 8 characters long and consist of a combination of "
                                  "alphanumeric characters."};
    for (size_t i = 0; i < cases.size(); ++i) {
        Child(dialog, "passwordBox")->setProperty("text", cases[i].first);
        Child(dialog, "confirmBox")->setProperty("text", cases[i].second);
        Call(dialog, "startExport");
        Settle();
        EXPECT_TRUE(message->property("visible").toBool()) << i;
        EXPECT_EQ(message->property("message").toString(), expected[int(i)]);
        // A rejected password must not have switched the model to an encrypted export.
        EXPECT_FALSE(Child(dialog, "exportModel")->property("usePassword").toBool());
        // The message has to be closed before the next pair, or its visibility would say nothing
        // about that pair.
        QMetaObject::invokeMethod(message, "close");
    }
    Child(dialog, "passwordBox")->setProperty("text", "Secret123");
    Child(dialog, "confirmBox")->setProperty("text", "Secret123");
    Call(dialog, "startExport");
    Settle();
    EXPECT_TRUE(Child(dialog, "exportModel")->property("usePassword").toBool());
    // An encrypted export can be saved in one format only, so the dialog offers no other filter.
    EXPECT_EQ(dialog->property("nameFilters").toStringList(), QStringList{"Vantora Media (*.vzm)"});
    QMetaObject::invokeMethod(Child(dialog, "saveDialog"), "close");
    Child(dialog, "passwordCheck")->setProperty("checked", false);
    Call(dialog, "startExport");
    // Without a password both formats are offered, and Matroska comes first, so a name typed
    // without an extension becomes an .mkv file in the next test.
    EXPECT_EQ(dialog->property("nameFilters").toStringList(),
              (QStringList{"Matroska (*.mkv)", "Vantora Media (*.vzm)"}));
    QMetaObject::invokeMethod(Child(dialog, "saveDialog"), "close");
}

// The save dialog's accepted file is exported into its own folder, whatever folder the dialog
// shows; a name without an extension takes the chosen filter's, and an encrypted export is a
// .vzm file whatever was typed.
TEST_F(ExportWindows, TheChosenFileIsExportedInItsFolderWithAnExtensionThatFits) {
    auto gate = CameraPlayer("d1", "1");
    const QDateTime from = QDateTime::fromString("2026-03-01T10:00:00", Qt::ISODate);
    struct Case {
        const char* typed;
        bool encrypted;
        const char* exported;
    };
    // Points where the rule is easy to get wrong: a trailing dot is not doubled, an encrypted
    // "clip.mkv" keeps its name and gains .vzm, and "clip.VZM" is accepted as it stands because
    // the extension is compared without regard to case.
    const Case cases[] = {
        {"clip", false, "clip.mkv"},          {"clip.", false, "clip.mkv"},         {"clip.mkv", false, "clip.mkv"},
        {"clip.vzm", false, "clip.vzm"},      {"clip", true, "clip.vzm"},           {"clip.mkv", true, "clip.mkv.vzm"},
        {"clip.VZM", true, "clip.VZM"},
    };
    QObject* saveDialog = Child(dialog, "saveDialog");
    // A folder the export dialog makes, as the writers would.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Nothing creates this folder beforehand. The first case shows that it gets made, and the
    // later ones find it there.
    const QString elsewhere = root.path() + "/elsewhere";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied for each case, so that the one request counted below belongs to it.
        seams.requests.clear();
        Call(dialog, "openFor",
             {QVariant::fromValue<QObject*>(gate.get()), QVariant::fromValue(QVariantList{}), from, from.addSecs(60),
              "Gate"});
        // The password boxes are filled in the plain cases too. That shows it is the check box,
        // not the text, that decides about encryption.
        Child(dialog, "passwordCheck")->setProperty("checked", c.encrypted);
        Child(dialog, "passwordBox")->setProperty("text", "Secret123");
        Child(dialog, "confirmBox")->setProperty("text", "Secret123");
        Call(dialog, "startExport");
        Settle();
        // The dialog shows the recording folder; the file chosen lies elsewhere.
        EXPECT_NE(saveDialog->property("folder").toUrl(), QUrl::fromLocalFile(elsewhere));
        // Plays the operator's choice: the file is set, the dialog closes, and then accepted is
        // emitted. The file has to be set first, because the handler of accepted reads it.
        saveDialog->setProperty("file", QUrl::fromLocalFile(elsewhere + "/" + c.typed));
        QMetaObject::invokeMethod(saveDialog, "close");
        QMetaObject::invokeMethod(saveDialog, "accepted");
        Settle();
        // Fatal, since the lines below read the first request.
        ASSERT_EQ(seams.requests.size(), 1u);
        EXPECT_EQ(seams.requests[0].filePath, elsewhere);
        EXPECT_TRUE(QFileInfo(elsewhere).isDir());
        EXPECT_EQ(seams.requests[0].fileName, c.exported);
        EXPECT_EQ(seams.requests[0].usePassword, c.encrypted);
        // The export just started is stopped and its window closed, so that the next case begins
        // with nothing running.
        ExportVideoProgressModel::getInstance()->stopAllExportItem();
        QMetaObject::invokeMethod(progressWindow, "close");
        Settle();
    }
}

// A chosen folder that cannot be made (a file stands where its parent should be) is named,
// and nothing is exported.
TEST_F(ExportWindows, AFolderThatCannotBeMadeIsNamed) {
    auto gate = CameraPlayer("d1", "1");
    const QDateTime from = QDateTime::fromString("2026-03-01T10:00:00", Qt::ISODate);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // A plain file now has the name that the path needs for a folder. Making a folder below it
    // fails for every user, which taking away permissions would not ensure.
    QFile blocking(root.path() + "/file");
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    const QString folder = root.path() + "/file/exports";
    Call(dialog, "openFor",
         {QVariant::fromValue<QObject*>(gate.get()), QVariant::fromValue(QVariantList{}), from, from.addSecs(60), "Gate"});
    Call(dialog, "startExport");
    Settle();
    QObject* saveDialog = Child(dialog, "saveDialog");
    saveDialog->setProperty("file", QUrl::fromLocalFile(folder + "/clip.mkv"));
    QMetaObject::invokeMethod(saveDialog, "close");
    QMetaObject::invokeMethod(saveDialog, "accepted");
    Settle();
    EXPECT_TRUE(seams.requests.empty());
    QObject* message = Child(dialog, "messageDialog");
    EXPECT_TRUE(message->property("visible").toBool());
    // The message gives the whole path of the folder, not merely the part that is in the way.
    EXPECT_EQ(message->property("message").toString(),
              QString("The folder %1 does not exist and cannot be made.").arg(folder));
    QMetaObject::invokeMethod(message, "close");
    QMetaObject::invokeMethod(dialog, "close");
    Settle();
}

// The dialog follows the model's free-space decision: an unreadable or too full disk is named
// and nothing is exported; a low one asks first and exports once the operator agrees.
TEST_F(ExportWindows, LowFreeSpaceIsNamedOrAskedBeforeTheExport) {
    auto gate = CameraPlayer("d1", "1");
    const QDateTime from = QDateTime::fromString("2026-03-01T10:00:00", Qt::ISODate);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // freeBytes is what the seam reports for the disk, and message is the refusal expected for it.
    struct Case {
        int64_t freeBytes;
        const char* message; // null: the question is asked
    };
    // A negative number means the free space could not be read. 49 MB, or 51380224 bytes, is
    // refused outright, while 100 MB, or 104857600 bytes, is enough to ask the operator.
    const Case cases[] = {
        {-1, "An error with saving disc."},
        {int64_t(49) * 1048576, "Cannot save due to low disc space. Secure sufficient space."},
        {int64_t(100) * 1048576, nullptr},
    };
    QObject* saveDialog = Child(dialog, "saveDialog");
    QObject* message = Child(dialog, "messageDialog");
    QObject* question = Child(dialog, "freeSpaceQuestion");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeBytes);
        seams.requests.clear();
        // Set before the dialog is accepted, since the decision is made at that point.
        seams.freeBytes = c.freeBytes;
        Call(dialog, "openFor",
             {QVariant::fromValue<QObject*>(gate.get()), QVariant::fromValue(QVariantList{}), from, from.addSecs(60),
              "Gate"});
        Call(dialog, "startExport");
        Settle();
        saveDialog->setProperty("file", QUrl::fromLocalFile(root.path() + "/clip.mkv"));
        QMetaObject::invokeMethod(saveDialog, "close");
        QMetaObject::invokeMethod(saveDialog, "accepted");
        Settle();
        // Holds for all three cases: even where the operator is asked, nothing may start before
        // the answer.
        EXPECT_TRUE(seams.requests.empty());
        if (c.message) {
            EXPECT_TRUE(message->property("visible").toBool());
            EXPECT_EQ(message->property("message").toString(), QString(c.message));
            EXPECT_FALSE(question->property("visible").toBool());
            QMetaObject::invokeMethod(message, "close");
            QMetaObject::invokeMethod(dialog, "close");
        } else {
            EXPECT_FALSE(message->property("visible").toBool());
            ASSERT_TRUE(question->property("visible").toBool());
            // Agreeing sends the signal of the question's apply button. The export then starts
            // with the file already chosen, without a second save dialog.
            QMetaObject::invokeMethod(question, "applyButtonClicked");
            Settle();
            EXPECT_EQ(seams.requests.size(), 1u);
            ExportVideoProgressModel::getInstance()->stopAllExportItem();
            QMetaObject::invokeMethod(progressWindow, "close");
        }
        Settle();
    }
}

// Takes the window from a running and a failed export to the confirmed close. The failed row is
// needed twice: first to show that opening the window clears it, then to show one that fails while
// the window is open.
TEST_F(ExportWindows, ProgressWindowListsTheExportsAndAsksBeforeClosingOnRunningOnes) {
    auto* progress = ExportVideoProgressModel::getInstance();
    ASSERT_NO_FATAL_FAILURE(StartTwoExports());
    // The control stands for the writer, so emitting its signals is how a test moves an export
    // along or ends it.
    emit seams.controls[0]->progressChanged(40);
    emit seams.controls[1]->progressChanged(70);
    emit seams.controls[1]->writeFinished(Media::FileWriterBase::DiskFull);
    Settle();
    QMetaObject::invokeMethod(progressWindow, "show");
    Settle();
    // Showing it clears the failed row; the running one stays.
    EXPECT_TRUE(WaitUntil([&] {
        Settle();
        return Texts(progressWindow, "rowName") == QStringList{"Gate"};
    })) << Texts(progressWindow, "rowName").join(',').toStdString();
    EXPECT_EQ(Find(progressWindow, "titleLabel")->property("text").toString(), "Export video");
    // The button reads "Cancel" while an export is running and "Close" once none is, as the last
    // check shows.
    EXPECT_EQ(Find(progressWindow, "cancelButton")->property("text").toString(), "Cancel");
    // A failed row shows its word until the window is shown again.
    Media::ExportMediaRequest r;
    r.deviceId = "d2";
    r.channelId = "1";
    r.filePath = missingFolder();
    r.fileName = "clip.mkv";
    // With no space left the new request fails by itself, without any signal from a control, and
    // its row gives the full disk as the reason.
    seams.freeBytes = 0;
    Media::FileWriteManager::getInstance()->requestVideoExport(r);
    Settle();
    // The list lays out its new row on the next frame.
    EXPECT_TRUE(WaitUntil([&] {
        Settle();
        return Texts(progressWindow, "rowName") == QStringList{"Gate", "Hall"};
    })) << Texts(progressWindow, "rowName").join(',').toStdString();
    EXPECT_EQ(Texts(progressWindow, "failedText"), QStringList{"Failed"});
    EXPECT_EQ(Texts(progressWindow, "failureReason"), QStringList{"The disk is full."});
    SaveShot(progressWindow, "export-progress");

    // Stopping a row under way asks first; cancelling the question keeps it.
    QObject* question = Child(progressWindow, "question");
    // Row 0 is the Gate export, and 40 is the progress it was given above.
    Call(progressWindow, "stopRow", {0, 40});
    Settle();
    EXPECT_TRUE(question->property("visible").toBool());
    QMetaObject::invokeMethod(question, "close");
    Settle();
    // Both rows are still there, the running one and the failed one.
    EXPECT_EQ(progress->rowCount(), 2);

    QMetaObject::invokeMethod(progressWindow, "close");
    Settle();
    // The close is refused while an export runs: the window stays and puts the question instead.
    EXPECT_TRUE(progressWindow->property("visible").toBool());
    EXPECT_TRUE(question->property("visible").toBool());
    // Agreeing stops the running export, empties the list and hides the window, and the writer's
    // control goes with it.
    QMetaObject::invokeMethod(question, "applyButtonClicked");
    Settle();
    EXPECT_FALSE(progressWindow->property("visible").toBool());
    EXPECT_EQ(progress->rowCount(), 0);
    EXPECT_TRUE(seams.controls.empty());
    EXPECT_TRUE(progress->exportFinished());
    EXPECT_EQ(Find(progressWindow, "cancelButton")->property("text").toString(), "Close");
}

// The progress bars of the rows, in item-tree order: their values and opacities.
struct Bar {
    int value;
    double opacity;
};
void CollectBars(QQuickItem* item, std::vector<Bar>& bars) {
    if (item->objectName() == "rowProgress" && item->isVisible()) {
        // The value is rounded because QML keeps it as a real number. The opacity is the bar's
        // own, so dimming applied to a parent would not show here.
        bars.push_back({qRound(item->property("value").toDouble()), item->opacity()});
    }
    for (QQuickItem* child : item->childItems()) {
        CollectBars(child, bars);
    }
}
std::vector<Bar> Bars(QObject* window) {
    std::vector<Bar> bars;
    CollectBars(qobject_cast<QQuickWindow*>(window)->contentItem(), bars);
    return bars;
}

// A completed row says where its file went; a failed one shows its bar dimmed at the progress
// it reached, beside the word for failure and its reason.
TEST_F(ExportWindows, ACompletedRowNamesItsFileAndAFailedOneShowsItsBarDimmed) {
    ASSERT_NO_FATAL_FAILURE(StartTwoExports());
    // The window is shown before the exports end, because showing it clears failed rows.
    QMetaObject::invokeMethod(progressWindow, "show");
    Settle();
    // The file has to be known to the control before writeFinished, as the row is expected to name
    // it from then on.
    seams.controls[0]->files = QStringList{clip()};
    emit seams.controls[0]->progressChanged(100);
    emit seams.controls[0]->writeFinished(Media::FileWriterBase::NoError);
    // 99 rather than 100, so that a bar filled up or set back to zero on failure would be noticed.
    emit seams.controls[1]->progressChanged(99);
    emit seams.controls[1]->writeFinished(Media::FileWriterBase::FileWriteFailed);
    EXPECT_TRUE(WaitUntil([&] {
        Settle();
        return Texts(progressWindow, "savedPath").size() == 1 && Texts(progressWindow, "failedText").size() == 1;
    })) << Texts(progressWindow, "savedPath").join(',').toStdString();
    EXPECT_EQ(Texts(progressWindow, "savedPath"), QStringList{"Saved to " + clip()});
    EXPECT_EQ(Texts(progressWindow, "failureReason"), QStringList{"The file cannot be written to this folder."});
    // Bars come in row order, so the first belongs to the completed export and the second to the
    // failed one.
    const std::vector<Bar> bars = Bars(progressWindow);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].value, 100);
    EXPECT_EQ(bars[0].opacity, 1.0);
    EXPECT_EQ(bars[1].value, 99);
    EXPECT_LT(bars[1].opacity, 0.5);
    SaveShot(progressWindow, "export-progress-saved-and-failed");
}

// The shown items of that name below `item`.
void CollectItems(QQuickItem* item, const QString& name, QList<QQuickItem*>& items) {
    if (item->objectName() == name && item->isVisible()) {
        items << item;
    }
    for (QQuickItem* child : item->childItems()) {
        CollectItems(child, name, items);
    }
}

// The word for failure stands whole in its place, clear of the bar, in every language.
TEST_F(ExportWindows, AFailedRowsWordFitsInEveryLanguage) {
    ASSERT_NO_FATAL_FAILURE(StartTwoExports());
    QMetaObject::invokeMethod(progressWindow, "show");
    Settle();
    // Control 1 fails and control 0 keeps running, so there is exactly one word for failure in the
    // window.
    emit seams.controls[1]->progressChanged(40);
    emit seams.controls[1]->writeFinished(Media::FileWriterBase::FileWriteFailed);
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return Texts(progressWindow, "failedText").size() == 1;
    }));
    ::LanguageManager language;
    // Remembers the language with the widest word for the screenshot after the loop.
    int widest = 0;
    qreal widestWidth = 0;
    for (int index = 0; index < Vantora::Viewer::kLanguageCount; ++index) {
        language.setLanguage(index);
        // Choosing a language does not by itself redo the texts already on screen; the engine has
        // to evaluate its translated bindings again, and the layout then needs to settle before
        // anything is measured.
        engine->retranslate();
        Settle();
        QList<QQuickItem*> words;
        CollectItems(qobject_cast<QQuickWindow*>(progressWindow)->contentItem(), "failedText", words);
        ASSERT_EQ(words.size(), 1);
        QQuickItem* word = words.first();
        QQuickItem* cell = word->parentItem();
        const QString text = word->property("text").toString();
        SCOPED_TRACE(std::to_string(index) + " " + text.toStdString());
        // The implicit width is what the text needs, whatever width it was given. A word wider
        // than its cell would be cut or would run over its neighbour.
        EXPECT_LE(word->property("implicitWidth").toReal(), cell->width());
        if (word->property("implicitWidth").toReal() > widestWidth) {
            widestWidth = word->property("implicitWidth").toReal();
            widest = index;
        }
        QList<QQuickItem*> bars;
        // The search starts at the cell's parent, which keeps it to this row; the running export
        // has a bar of its own.
        CollectItems(cell->parentItem(), "rowProgress", bars);
        ASSERT_EQ(bars.size(), 1);
        // The two x values can be compared directly because the bar and the cell are placed in the
        // same parent.
        EXPECT_LE(bars.first()->x() + bars.first()->width(), cell->x());
    }
    language.setLanguage(widest);
    engine->retranslate();
    Settle();
    SaveShot(progressWindow, "export-progress-failed-longest-word");
    // The language applies beyond this test, and the one after it compares English texts.
    language.setLanguage(1); // English
    engine->retranslate();
}

// A stream that fell silent before the end is a failure, but the file it left is named, said
// to hold only part of the range, and shown in the folder's tree.
TEST_F(ExportWindows, AStreamThatStoppedEarlyNamesThePartialFile) {
    ASSERT_NO_FATAL_FAILURE(StartTwoExports());
    // Connected before the writer ends, as the signal is sent at that moment.
    QSignalSpy folders(Media::FileWriteManager::getInstance(), &Media::FileWriteManager::endExport);
    QMetaObject::invokeMethod(progressWindow, "show");
    Settle();
    seams.controls[0]->files = QStringList{clip()};
    emit seams.controls[0]->progressChanged(60);
    // The timeout comes at 60 percent with a file already reported, so the row has to show the
    // failure and the saved path together.
    emit seams.controls[0]->writeFinished(Media::FileWriterBase::Timeout);
    EXPECT_TRUE(WaitUntil([&] {
        Settle();
        return Texts(progressWindow, "failedText").size() == 1 && Texts(progressWindow, "savedPath").size() == 1;
    })) << Texts(progressWindow, "failureReason").join(',').toStdString();
    EXPECT_EQ(Texts(progressWindow, "failureReason"),
              QStringList{"The recorder stopped sending before the end: the file holds only part of the range."});
    EXPECT_EQ(Texts(progressWindow, "savedPath"), QStringList{"Saved to " + clip()});
    const std::vector<Bar> bars = Bars(progressWindow);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].value, 60);
    EXPECT_LT(bars[0].opacity, 0.5);
    // Two exports were started, but only the first has ended, hence one signal. It carries the
    // folder, not the file.
    ASSERT_EQ(folders.count(), 1);
    EXPECT_EQ(folders[0][0].toString(), missingFolder());
    // The reason wraps inside its row rather than being cut.
    QQuickItem* reason = Find(progressWindow, "failureReason");
    ASSERT_NE(reason, nullptr);
    // Neither check is enough alone: the text must not be cut, and it must take more than one
    // line, or wrapping would not have been tried at all.
    EXPECT_FALSE(reason->property("truncated").toBool());
    EXPECT_GT(reason->property("lineCount").toInt(), 1);
    SaveShot(progressWindow, "export-progress-partial");
}

} // namespace
} // namespace Vantora::Test::Export
